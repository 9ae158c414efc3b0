/*
 * Injects keys and pointers into a running engine and checks what the static queries of Input
 * report before and after a frame. Input counts at once, while Frame() is what ends the moment of
 * a press or release, so the order of injections and frames matters in each step.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(Input, KeyPressesLastOneFrame) {
    Engine engine;
    Input& in = engine.input();
    in.InjectKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(Input::BackKeyDown());
    engine.Frame(0.02f);
    EXPECT_FALSE(Input::GetKeyDown(SDL_SCANCODE_ESCAPE));
    // Only the moment of pressing has passed; the key stays held until its release is injected.
    EXPECT_TRUE(Input::GetKey(SDL_SCANCODE_ESCAPE));
    in.InjectKey(SDL_SCANCODE_ESCAPE, false);
    EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_ESCAPE));
}

TEST(Input, PointersGoDownHeldUpWithCanvasPositions) {
    Engine engine;
    Input& in = engine.input();
    // Puts the origin at the centre of a 1280 by 720 screen and turns y upwards, so (740, 260)
    // becomes (100, 100).
    in.screenToCanvas = [](glm::vec2 p) { return glm::vec2(p.x - 640.0f, 360.0f - p.y); };
    in.InjectPointer(-1, PointerPhase::Down, {640, 360});
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Down);
    EXPECT_EQ(Input::pointers()[0].canvas, glm::vec2(0, 0));
    engine.Frame(0.02f);
    EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Held);
    in.InjectPointer(-1, PointerPhase::Held, {740, 260});
    EXPECT_EQ(Input::pointers()[0].canvas, glm::vec2(100, 100));
    in.InjectPointer(-1, PointerPhase::Up, {740, 260});
    // A released pointer stays in the list for the rest of the frame so that it can still be read;
    // the next Frame() removes it.
    EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Up);
    engine.Frame(0.02f);
    EXPECT_TRUE(Input::pointers().empty());

    // A tap inside one frame is seen as a press, then as a release on the next frame.
    in.InjectPointer(7, PointerPhase::Down, {10, 10});
    // The release must not overwrite the press of the same frame, or code that looks once per
    // frame would miss the tap.
    in.InjectPointer(7, PointerPhase::Up, {10, 10});
    EXPECT_TRUE(Input::AnyPointerDown());
    engine.Frame(0.02f);
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Up);
}

}  // namespace
}  // namespace hl
