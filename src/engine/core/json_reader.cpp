#include "engine/core/json.hpp"

#include <fmt/core.h>

#include <iterator>
#include <unordered_map>

namespace engine {

namespace {

constexpr std::size_t deepest = 32; ///< containers around one value

/// Builds the value from the parser's events. Each event costs the same however much was read before it: an object
/// finds its keys through a table of its own rather than by looking along them.
class Builder {
public:
    Builder(Json& root, RepeatedKeys repeats) : root_(root), repeats_(repeats) {}

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(Json::number_integer_t value) { return place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return place(value); }
    bool string(Json::string_t& value) { return place(std::move(value)); }
    bool binary(Json::binary_t& value) { return place(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return open(Json::object()); }
    bool start_array(std::size_t /*size*/) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name);

    /// The parser's own fault would quote the text that it last read.
    template <class Fault>
    [[noreturn]] bool parse_error(std::size_t position, const std::string& /*token*/, const Fault& /*fault*/) {
        throw BrokenJson(position);
    }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> places; ///< of an object's keys
        std::size_t next = 0;                                ///< the place of an object's coming value
    };

    Json* put(Json&& value);
    bool place(Json&& value) { return put(std::move(value)) != nullptr; }
    bool open(Json&& container) {
        open_.push_back({put(std::move(container)), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    RepeatedKeys repeats_;
    std::vector<Open> open_;
};

bool Builder::key(Json::string_t& name) {
    Open& object = open_.back();
    Json::object_t& members = object.value->get_ref<Json::object_t&>();
    const auto [found, fresh] = object.places.try_emplace(name, members.size());
    if (!fresh && repeats_ == RepeatedKeys::refused)
        throw RepeatedKey(name);
    if (fresh)
        members.emplace_back(std::move(name), nullptr);
    object.next = found->second;
    return true;
}

/// A container stays where it was put while it is open, for nothing is added beside it until it closes.
Json* Builder::put(Json&& value) {
    if (open_.size() > deepest)
        throw std::runtime_error("the JSON is nested too deeply");
    if (open_.empty())
        return &(root_ = std::move(value));
    Open& parent = open_.back();
    if (parent.value->is_array())
        return &parent.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
    Json& member = std::next(parent.value->get_ref<Json::object_t&>().begin(), parent.next)->second;
    return &(member = std::move(value));
}

} // namespace

BrokenJson::BrokenJson(std::size_t byte)
    : std::runtime_error(fmt::format("the JSON is broken at byte {}", byte)), byte_(byte) {}

RepeatedKey::RepeatedKey(std::string key) : std::runtime_error("a key is given twice"), key_(std::move(key)) {}

Json parse_json(std::string_view text, RepeatedKeys repeats) {
    Json root;
    Builder builder(root, repeats);
    Json::sax_parse(text, &builder);
    return root;
}

} // namespace engine
