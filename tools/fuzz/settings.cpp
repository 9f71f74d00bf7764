// The deployment settings file given with --config.
#include "engine/net/settings.hpp"
#include "support/runs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    static const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
    fuzz::write_file(file, fuzz::text_of(data, size));
    try {
        const engine::Settings settings(file);
        for (const char* name : {"content_server", "region_service", "redeem_service", "app_key", ""})
            (void)settings.url(name, "/path");
    } catch (const std::runtime_error& refused) {
        // A file that is no good stops the start with one line; that is the sound end.
    }
    return 0;
}
