/*
 * Cuts textured polygons to a convex region by passing the outline through one half-plane cut per
 * region edge, each result feeding the next cut. The sign of the region's area makes either
 * winding use the same test, non-negative meaning inside, for points and polygons alike. Two
 * regions are intersected by clipping one as a polygon with blank texture coordinates.
 */
#include "presenter/clip_polygon.h"

#include <cmath>

namespace presenter {
namespace {

using platform::Vec2;

double Cross(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, double t) {
  return {{a.pos.x + (b.pos.x - a.pos.x) * t, a.pos.y + (b.pos.y - a.pos.y) * t},
          {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

// One Sutherland-Hodgman step: keeps what lies on the inner side of a->b.
void ClipByEdge(const ClipPolygon& in, Vec2 a, Vec2 b, double side, ClipPolygon& out) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ClipVertex& cur = in[i];
    const ClipVertex& next = in[(i + 1) % n];
    const double dc = side * Cross(a, b, cur.pos);
    const double dn = side * Cross(a, b, next.pos);
    if (dc >= 0) out.push_back(cur);
    // The signs differ here, so the divisor cannot be zero and t stays within 0 to 1: distances 3
    // and -1 give t = 3/4.
    if ((dc >= 0) != (dn >= 0)) out.push_back(Lerp(cur, next, dc / (dc - dn)));
  }
}

}  // namespace

double SignedArea2(const ConvexRegion& region) {
  double sum = 0;
  for (std::size_t i = 0; i < region.size(); ++i) {
    const Vec2 p = region[i];
    const Vec2 q = region[(i + 1) % region.size()];
    // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area.
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

bool RegionContains(const ConvexRegion& region, Vec2 p) {
  const double area = SignedArea2(region);
  if (region.size() < 3 || std::abs(area) < 1e-9) return false;
  const double side = area > 0 ? 1.0 : -1.0;
  for (std::size_t i = 0; i < region.size(); ++i)
    if (side * Cross(region[i], region[(i + 1) % region.size()], p) < 0) return false;
  return true;
}

ClipPolygon ClipToConvex(const ClipPolygon& subject, const ConvexRegion& region) {
  const double area = SignedArea2(region);
  if (region.size() < 3 || std::abs(area) < 1e-9 || subject.size() < 3) return {};
  const double side = area > 0 ? 1.0 : -1.0;
  ClipPolygon current = subject;
  ClipPolygon scratch;
  for (std::size_t i = 0; i < region.size() && !current.empty(); ++i) {
    // Input and output must be different buffers, since the step clears its output before reading.
    ClipByEdge(current, region[i], region[(i + 1) % region.size()], side, scratch);
    current.swap(scratch);
  }
  if (current.size() < 3) current.clear();
  return current;
}

ConvexRegion IntersectRegions(const ConvexRegion& a, const ConvexRegion& b) {
  ClipPolygon subject;
  subject.reserve(a.size());
  for (Vec2 p : a) subject.push_back({p, {}});
  ConvexRegion out;
  for (const ClipVertex& v : ClipToConvex(subject, b)) out.push_back(v.pos);
  return out;
}

}  // namespace presenter
