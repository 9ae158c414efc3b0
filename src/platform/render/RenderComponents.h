#pragma once
// Registers the drawable component types and the camera with the component registry (templates name
// them "Camera", "SpriteRenderer", "ShapeRenderer", "TextMesh", "ProgressBarNoMask", "SceneryLayer").
namespace hl {

void RegisterRenderComponents();

}  // namespace hl
