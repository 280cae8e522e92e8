#pragma once
// The stand-in scene the program shows until the match scene exists: a dark background, a
// few procedural sprites from the atlas, one that orbits and spins, and an additive glow.

namespace engine {
class Scene;
}

/// Sprite names of the test scene's pictures in the main atlas.
inline constexpr const char* kTestDisc = "test/disc";
inline constexpr const char* kTestRounded = "test/rounded";
inline constexpr const char* kTestGlow = "test/glow";

/// Colours the test scene draws with, so the window test can look for them.
inline constexpr unsigned kTestBackground = 0x0B0E1A;
inline constexpr unsigned kTestDiscColor = 0xFF8A1E;
inline constexpr unsigned kTestRoundedColor = 0x2EC4B6;

/// Adds the test pictures to the main atlas and packs it (the caller uploads it), then makes
/// the camera and the sprites in `scene`. The UI's label and button are added beside these.
void BuildTestScene(engine::Scene& scene);
