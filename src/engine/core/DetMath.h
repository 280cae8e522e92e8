#pragma once
// The game's own sine, cosine and arc tangent. The C libraries of the platforms the game
// runs on (glibc natively, emscripten's musl in the browser) round some results of sinf,
// cosf and atan2f differently, and one ulp in a heading is enough for a recorded match to
// end elsewhere. These are built only from IEEE additions, multiplications, divisions and
// integer operations, which every platform rounds alike, so a match replays to the same
// state on all of them. Everything the simulation turns into an angle or a direction goes
// through here; drawing may use them too.

namespace engine {

/// sin(x) for x in radians, any finite float (huge angles are reduced exactly): the float
/// nearest the true value, or its neighbour where that lies a hair from halfway (errors
/// below 0.51 ulp). NaN for infinities and NaN, as the C library gives.
float Sin(float x);

/// cos(x) for x in radians; the same range and accuracy as Sin.
float Cos(float x);

/// sin(x) and cos(x) at once, sharing the argument reduction: the same values as Sin(x)
/// and Cos(x), bit for bit.
void SinCos(float x, float* sine, float* cosine);

/// The angle of the point (x, y) in radians, in [-pi, pi], as accurate as Sin; the C library's
/// results for zeros of either sign and for infinities (atan2(0, 0) is 0, atan2(+-0, -0)
/// is +-pi, atan2(+-inf, -inf) is +-3 pi / 4), NaN only when an argument is NaN.
float Atan2(float y, float x);

}  // namespace engine
