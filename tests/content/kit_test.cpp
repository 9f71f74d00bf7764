/*
 * Opens two Kit screens in turn under every look that the test support lists, and audits each one
 * after a short wait.
 */
#include "support/play.hpp"

namespace {

class KitGallery : public testing::TestWithParam<app::Options> {};

TEST_P(KitGallery, LoadsAndPassesTheAudit) {
    test::Play play(GetParam());
    play("wait 3"); // the boot loads the languages
    for (const char* name : {"gallery", "gallery_screen"}) {
        play("open Kit/{}", name);
        play("wait 1");
        play.audit(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, KitGallery, testing::ValuesIn(test::every_look()), test::look_name);

} // namespace
