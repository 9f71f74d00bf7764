// Wins the challenge's stages and the lucky target's layouts one by one, and prints how. See docs/stages.md.
#include "driver/proofs.hpp"
#include "engine/core/strings.hpp"

#include <iostream>

namespace {

struct Kind {
    std::string_view name;
    int count;
    driver::Proof (*prove)(int);
};

bool report(const Kind& kind, int number) {
    try {
        const driver::Proof proof = kind.prove(number);
        std::cout << fmt::format("{} {}: attempt {}, misses {}:", kind.name, number, proof.attempts, proof.misses);
        for (const driver::Stroke& stroke : proof.strokes)
            std::cout << fmt::format(" ({:.2f} {:.2f})", stroke.degrees, stroke.pull);
        std::cout << std::endl;
        return true;
    } catch (const std::exception& fault) {
        std::cout << fmt::format("{} {}: FAILED: {}", kind.name, number, fault.what()) << std::endl;
        return false;
    }
}

int usage() {
    std::cerr << "usage: baize-prove [stage|lucky [FIRST [LAST]]]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) try {
    const driver::LayoutCounts counts = driver::count_layouts();
    const Kind kinds[]{{"stage", counts.stages, driver::prove_stage},
                       {"lucky", counts.lucky_layouts, driver::prove_lucky_layout}};
    int tried = 0;
    int proved = 0;
    for (const Kind& kind : kinds) {
        if (argc > 1 && kind.name != argv[1])
            continue;
        const auto first = argc > 2 ? engine::parse_number<int>(argv[2]) : 0;
        const auto last = argc > 2 ? engine::parse_number<int>(argv[argc - 1]) : kind.count - 1;
        if (argc > 4 || !first || !last || *first < 0 || *last >= kind.count)
            return usage();
        for (int number = *first; number <= *last; ++number, ++tried)
            proved += report(kind, number);
    }
    if (tried == 0)
        return usage();
    std::cout << fmt::format("{} of {} proved\n", proved, tried);
    return proved == tried ? 0 : 1;
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}
