// The store's write-ahead log, as a start of the game's storage finds it beside the store that it was written after: a
// game that was killed leaves one, and the store reads what it can of it.
//
// The input is the log. The store is made anew for each input, as the seeds' logs found it.
#include "support/runs.hpp"

#include "engine/storage/preferences.hpp"
#include "engine/storage/save_files.hpp"

namespace {

/// The store that the seeds' logs were written after, by a game that was then killed.
void write_store(const std::filesystem::path& folder) {
    const engine::Services run;
    engine::Preferences store(folder);
    store.set("qv_dorvu_nickname", "2041");
    store.set("qv_dorvu_gold_str", "5000");
    store.set("qv_dorvu_diamond", 20);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    const engine::TemporaryFolder folder;
    write_store(folder.path());
    fuzz::write_file(folder.path() / "preferences.db-wal", fuzz::text_of(data, size));
    engine::Services run;
    auto& store = run.add<engine::Preferences>(folder.path());
    run.add<engine::SaveFiles>(folder.path());
    for (const std::string& key : store.keys_starting_with(""))
        store.get_string(key);
    return 0;
}
