#include "bake/common/mesh_builder.h"
#include "bake/generator.h"
#include "engine/render/meshes/glb.h"

/// The ball in the pitcher's glove during a cutscene.
BAKE_GENERATOR(cutscene_ball) {
    constexpr float kRadius = 0.045f;
    engine::MeshData ball = bake::Ellipsoid(engine::Vec3(kRadius), 12, 8);
    ball.name = "Ball";
    context.WriteResource("camera/cutscenes/ball.glb", engine::EncodeGlb({&ball, 1}));
}
