// Screen templates: an XML layout is read and made under the canvas, and lives for a few frames.
#include "engine/templates/template.hpp"
#include "support/runs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    static fuzz::Stage stage;
    try {
        const auto made =
            engine::Template::parse(fuzz::text_of(data, size), "fuzzed.xml")->instantiate(&stage.canvas());
        stage.frames(2);
        if (made) // a template may close itself
            made->destroy();
    } catch (const engine::TemplateError&) {
        // A bad template is refused with its file and line.
    }
    stage.frames(1);
    return 0;
}
