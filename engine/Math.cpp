/*
 * Builds and combines affine transforms that act on column vectors. Compose folds scale, rotation
 * and position into one matrix and translation, and the product chains two transforms with the
 * right operand acting first, so a parent stands to the left of its child.
 */
#include "engine/Math.h"

namespace Engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// out must be a different array from a and b, since it is written while both are still being read.
void Mul(const float a[3][3], const float b[3][3], float out[3][3]) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
}

// Snap values within rounding of 0 or +-1 so a 180 degree turn is an exact mirror.
float Clean(float v) {
    if (std::fabs(v) < 1e-6f) return 0.0f;
    if (std::fabs(v - 1.0f) < 1e-6f) return 1.0f;
    if (std::fabs(v + 1.0f) < 1e-6f) return -1.0f;
    return v;
}
}  // namespace

Affine Affine::Compose(Vec3 position, Vec3 e, Vec3 s) {
    const float cx = Clean(std::cos(e.x * kDegToRad)), sx = Clean(std::sin(e.x * kDegToRad));
    const float cy = Clean(std::cos(e.y * kDegToRad)), sy = Clean(std::sin(e.y * kDegToRad));
    const float cz = Clean(std::cos(e.z * kDegToRad)), sz = Clean(std::sin(e.z * kDegToRad));
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    float yx[3][3], r[3][3];
    Mul(ry, rx, yx);
    Mul(yx, rz, r);  // R = Ry * Rx * Rz: Z is applied first
    Affine a;
    for (int row = 0; row < 3; ++row) {
        // Scaling columns makes the scale act before the rotation: scale (2,1,1) with a 90 degree
        // Z turn takes (1,0,0) to (0,2,0).
        a.m[row][0] = r[row][0] * s.x;
        a.m[row][1] = r[row][1] * s.y;
        a.m[row][2] = r[row][2] * s.z;
    }
    a.t = position;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine out;
    Mul(m, o.m, out.m);
    // The inner translation is a point in the outer space, so it takes the whole outer transform.
    out.t = Apply(o.t);
    return out;
}

Vec3 Affine::ApplyLinear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyLinear(p) + t; }

}  // namespace Engine
