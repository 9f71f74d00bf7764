#include "engine/core/json.hpp"

namespace engine {

Json parse_json(std::string_view text) {
    constexpr int deepest = 32;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepest)
            throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
