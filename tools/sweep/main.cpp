// Flips one bit at every byte of a closed store, with each mask, and starts the game's storage once for each.
//   baize-sweep FOLDER [MASK...]     # masks 0x01 and 0x80 by default
// FOLDER holds the store as a game left it, for instance after
//   printf 'until HallUIManager\nwait 2\n' | build/baize-drive --data-dir FOLDER
#include "driver/store_sweep.hpp"
#include "engine/storage/files.hpp"

#include <fmt/core.h>

#include <iostream>
#include <numeric>

int main(int argc, char** argv) try {
    if (argc < 2) {
        std::cerr << "usage: baize-sweep FOLDER [MASK...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::uint8_t> masks;
    for (int at = 2; at < argc; ++at)
        masks.push_back(static_cast<std::uint8_t>(std::stoul(argv[at], nullptr, 0)));
    if (masks.empty())
        masks = {0x01, 0x80};
    std::vector<std::size_t> bytes(engine::read_file(folder / "preferences.db").value().size());
    std::iota(bytes.begin(), bytes.end(), 0);

    const driver::SweepCounts counts = driver::sweep_store(folder, bytes, masks);
    std::cout << fmt::format("starts {}: unchanged {}, set aside {}, changed unsaid {}, changed after a warning {}, "
                             "good copy changed {}, refused {}, crashed {}\n",
                             bytes.size() * masks.size(), counts.unchanged, counts.set_aside, counts.changed,
                             counts.changed_warned, counts.good_copy_lost, counts.refused, counts.crashed);
    for (const std::string& fault : counts.faults)
        std::cout << fault << '\n';
    return counts.unchanged + counts.set_aside == static_cast<int>(bytes.size() * masks.size()) ? 0 : 1;
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
