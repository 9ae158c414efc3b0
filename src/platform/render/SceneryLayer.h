#pragma once
// A backdrop made of several pieces of art (sky, skyline) drawn as one picture. At the back of a view
// that is cleared to a colour, the pieces are composed once over that colour into an opaque picture of
// the whole output, and every frame after that the picture is copied over the view in place of the
// clear. The picture is composed again when a piece moves against the camera or changes its look; a
// layer whose pieces keep changing, or that is not at the back, draws its pieces one by one.
//
// The pieces are the render components below the layer's object, drawn far to near among themselves
// at the depth of the nearest piece.
#include "platform/render/RenderComponent.h"

#include <cstdint>
#include <vector>

namespace hl {

class SceneryLayer : public RenderComponent {
  public:
    void Draw(RenderContext& ctx) override;
    float SortDepth() const override;
    bool DrawsChildren() const override { return true; }

    // How many times the picture was composed (tests and benchmarks).
    int compositions() const { return compositions_; }

  private:
    struct Piece {
        RenderComponent* component;
        float depth;
        int order;
        uint32_t sequence;
    };
    void Gather(uint32_t cameraMask);
    // What the picture depends on; false when some piece cannot say.
    bool Signature(RenderContext& ctx, std::vector<uint32_t>& out) const;
    void DrawPieces(RenderContext& ctx);

    std::vector<Piece> pieces_;
    std::vector<uint32_t> signature_, scratch_;
    int changesRunning_ = 0;  // frames running in which the picture had to be composed again
    int directFrames_ = 0;    // frames left drawing piece by piece after it kept changing
    int compositions_ = 0;
};

}  // namespace hl
