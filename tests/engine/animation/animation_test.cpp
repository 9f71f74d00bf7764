/*
 * Runs eases, tween sequences, clips, particles and fade-outs on a test stage. Each stage test
 * builds its objects from markup, lets time pass with wait, then reads back the object's state or
 * the commands that a draw yields.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "support/stage.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class Animation : public testing::Test, public test::Stage {};

TEST_F(Animation, EveryEaseIsContinuousFromZeroToOne) {
    for (auto ease = static_cast<int>(Ease::SineIn); ease <= static_cast<int>(Ease::BounceInOut); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease(ease), step / 1000.f), eased(Ease(ease), (step + 1) / 1000.f), 0.02f) << ease;
}

TEST_F(Animation, ASequenceStartsEachTweenFromWhereTheLastOneEnded) {
    SceneObject& mover = make(R"(<object size="10"/>)");
    int calls = 0;
    Sequence(mover)
        .then(tween::move_local(mover, {100, 0, 0}, 0.5f))
        .wait(0.5f)
        .then(tween::move_local(mover, {100, 60, 0}, 1).ease(Ease::Linear))
        .with(tween::opacity(mover, 0, 0.25f).loops(2, true))
        .call([&] { ++calls; });
    // The second move runs from 1.0 to 2.0, after a move and a pause of 0.5 each, so at 1.5 it is
    // halfway and y is 30. The opacity beside it took 2 * 0.25 to go to 0 and back.
    wait(1.5);
    EXPECT_LT(glm::distance(mover.local_position(), Vec3(100, 30, 0)), 0.01f);
    EXPECT_EQ(mover.opacity, 1);
    EXPECT_EQ(calls, 0);
    wait(1);
    EXPECT_EQ(mover.local_position(), Vec3(100, 60, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Animation, AClipReachesHiddenChildrenLeavesPositionsAloneAndEndsOnce) {
    SceneObject& top = make(R"(<object size="10" at="5 0">
        <image name="hint" active="false"/>
        <clip name="open" play="true">
          <track target="hint" property="alpha" keys="0.5:0 1:1"/><track property="x" keys="0:-100 1:0"/>
        </clip></object>)");
    std::vector<std::string> ended;
    top.need<Animator>().on_clip_end(&top, [&](const std::string& name) { ended.push_back(name); });
    // The first alpha key is at 0.5, yet its value already holds at the start, and on a child that
    // is not active.
    EXPECT_EQ(top.at<ui::Image>("hint").colour.a, 0);
    // The x track shifts only what is shown: 960 + 5 - 100 = 865 on screen, while the stored
    // position stays 5.
    EXPECT_EQ(top.local_position().x, 5);
    EXPECT_EQ(top.screen_rect().centre().x, 865);
    wait(2);
    EXPECT_EQ(top.at<ui::Image>("hint").colour.a, 1);
    EXPECT_THAT(ended, testing::ElementsAre("open"));
}

TEST_F(Animation, ParticlesRunOutAndNeverTouchTheDice) {
    // This copy yields the same next number as the stage's dice only if the particles drew nothing
    // from them.
    Random untouched = dice();
    const auto& burst = make(R"(<particles sprite="Kit/sparkle" burst="12" loop="false" duration="0.1" life="0.5"/>)")
                            .need<Particles>();
    wait(0.3);
    // At 0.3 the 12 sparkles are within their life of 0.5, with six entries each; at 0.6 they are
    // over.
    EXPECT_EQ(std::get<DrawMesh>(world().draw().commands.at(0).shape).triangles.size(), 12u * 6);
    wait(0.3);
    EXPECT_FALSE(burst.playing());
    EXPECT_EQ(dice().integer(0, 1 << 30), untouched.integer(0, 1 << 30));
}

TEST_F(Animation, ADestroyedDialogIsGoneAtOnceWhileItsPictureFades) {
    const Ref<SceneObject> dialog = make(R"(<image colour="#fff" fade-out="0.2" blocks="true"/>)");
    dialog->destroy();
    wait(0.1);
    // The reference is already empty, though the picture is still drawn until the fade of 0.2 has
    // passed.
    EXPECT_FALSE(dialog);
    EXPECT_THAT(world().draw().commands.at(0).opacity, testing::AllOf(testing::Gt(0.f), testing::Lt(1.f)));
    wait(0.2);
    EXPECT_TRUE(world().draw().commands.empty());
}

} // namespace
