/*
 * Answers by name the calls that the game makes to its host. Some are answered at once, some open
 * a sheet, and some are accepted without effect; an unknown name throws. One sheet is up at a
 * time, held in sheet_ with its name in shown_, and results travel back through send_from_host.
 */
#include "host/desktop_host.hpp"

#include "engine/engine.hpp"

#include <map>
#include <set>

namespace desktop {

using namespace engine;

namespace {

constexpr std::string_view quit_sheet = "Host/QuitSheet";
// Sent one by one without an item number, so their order is part of the message.
constexpr std::array price_labels{"￥1", "￥6", "￥30", "￥60", "￥128", "￥328"};
const std::map<std::string_view, std::string_view> sheets{{"showVideo", "Host/VideoSheet"},
                                                          {"PayCallGoogle", "Host/PaymentSheet"},
                                                          {"showcomment", "Host/ReviewSheet"},
                                                          {"exitGame", quit_sheet}};
/// A desktop has no accounts, adverts, older ways of paying or motor.
const std::set<std::string_view> idle_methods{"showLogin",     "showPrivicePrompt", "loginByQQ",
                                              "loginByWX",     "showInterstitial",  "showOppoMoreGame",
                                              "googlepayCode", "orderPayCode",      "ShakePhone"};

} // namespace

std::string DesktopHost::call(std::string_view, std::string_view method, const HostArguments& arguments) {
    // The only assets that are asked for are images of metadata, of which compiled C++ needs no more than the name.
    if (method == "getFromAssets")
        return std::get<std::string>(arguments.at(0));
    // The two branches that test sheet_ have to come before the table, which holds the same names.
    // With a sheet up, exitGame presses its cancel button, and a payment is reported as failed, so
    // that the game still gets an answer.
    if (method == "AskShopPrice")
        std::ranges::for_each(price_labels, [](const char* label) { send_from_host("ShopPriceChange", label); });
    else if (method == "exitGame" && sheet_)
        sheet_->at<ui::Button>("host_cancel").on_click.emit();
    else if (method == "PayCallGoogle" && sheet_)
        send_from_host("PayResultFromAndroid", "false");
    else if (sheets.contains(method))
        show(sheets.at(method));
    else if (!idle_methods.contains(method))
        throw std::invalid_argument(fmt::format("the host has no method '{}'", method));
    return {};
}

void DesktopHost::show(std::string_view sheet) {
    // A sheet asked for while another is up is dropped.
    if (!sheet_ && (sheet_ = instantiate(sheet))) {
        sheet_->keep_across_scenes();
        // Keeps a view and no copy, which holds because the names passed in are string literals.
        shown_ = sheet;
    }
}

void DesktopHost::ask_to_quit() {
    if (sheet_ && shown_ == quit_sheet)
        return;
    // Pressing cancel runs the sheet's own answer, so a pending payment is reported as failed
    // before its sheet goes.
    if (sheet_)
        sheet_->at<ui::Button>("host_cancel").on_click.emit();
    // Cleared here because show() opens nothing while sheet_ is set.
    sheet_ = {};
    show(quit_sheet);
}

} // namespace desktop
