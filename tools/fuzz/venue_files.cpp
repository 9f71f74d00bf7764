// The venue's two save files. The input is the progress file, a line "--", and the file that the lobby shows.
#include "engine/storage/save_files.hpp"
#include "game/state/json_manager.hpp"
#include "support/runs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ErrorsAbort errors;
    static fuzz::BareGame game;
    const auto files = fuzz::parts_of(fuzz::text_of(data, size), "\n--\n", 2);
    const char* names[] = {game::DefineData::BallRoomFile, game::DefineData::HallFileFile};
    for (std::size_t file = 0; file < 2; ++file) {
        // As a start finds them: no copy kept in the store, and the file as it is on the disk.
        engine::save_files().remove(std::string(names[file]) + ".json");
        if (file < files.size())
            fuzz::write_file(game.data_folder() / (std::string(names[file]) + ".json"), files[file]);
    }
    game::JsonManager& venue = *game::JsonManager::Ins();
    venue.prepare_save_files();
    for (const char* name : names)
        if (venue.ReadJsonFile(name).empty())
            std::abort(); // prepared files always hold a record
    game::DefineData::Ins()->Init();
    game.frames(1);
    return 0;
}
