#include "support/play.hpp"

namespace {

class KitGallery : public testing::TestWithParam<app::Options> {};

TEST_P(KitGallery, LoadsAndPassesTheAudit) {
    test::Play play(GetParam());
    const std::string& language = GetParam().language;
    play("trait {}", language == "zh_CN" ? "cn" : language == "zh_TW" ? "cnt" : "en");
    for (const char* name : {"gallery", "gallery_screen"}) {
        play("open Kit/{}", name);
        play("wait 1");
        play.audit(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, KitGallery, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
