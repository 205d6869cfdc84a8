/*
 * Combines, inverts and builds transforms made of a 3x3 matrix m and an offset t. Points are
 * columns, so in a * b the right-hand transform acts first.
 */
#include "engine/core/math.h"

namespace engine {

Affine operator*(const Affine& a, const Affine& b) {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  r.t = a.Apply(b.t);
  return r;
}

Affine Affine::Inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
              a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  if (det == 0) return r;  // a zero scale has no inverse; identity is harmless
  float inv = 1.0f / det;
  // The transposed cofactors divided by the determinant.
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // From p = M q + t follows q = M⁻¹ p - M⁻¹ t, so the offset is turned by the new matrix and
  // negated.
  Vec3 nt = r.ApplyLinear(t);
  r.t = {-nt.x, -nt.y, -nt.z};
  return r;
}

Affine Affine::Trs(Vec3 p, Vec3 e, Vec3 s) {
  auto rot = [](int axis, float deg) {
    Affine r;
    float c = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
    // The two axes that turn, in cyclic order: axis 2 gives 0 and 1, so 90 degrees takes x to y.
    int i = (axis + 1) % 3, j = (axis + 2) % 3;
    r.m[i][i] = c;
    r.m[i][j] = -sn;
    r.m[j][i] = sn;
    r.m[j][j] = c;
    return r;
  };
  Affine scale;
  scale.m[0][0] = s.x;
  scale.m[1][1] = s.y;
  scale.m[2][2] = s.z;
  // Scales first, then turns about z, x and y; another order gives another pose.
  Affine r = rot(1, e.y) * rot(0, e.x) * rot(2, e.z) * scale;
  r.t = p;
  return r;
}

}  // namespace engine
