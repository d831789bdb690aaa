/*
 * Scales each control by how far its window's inner size has moved from the size first registered.
 * Windows and controls live in two lists that are searched by name. A window is registered lazily,
 * on the first ratio, scaling or save that names it, and it stores its controls then. Parked
 * controls, which have a negative left, are stored at their unparked place and are parked again on
 * output.
 */
#include "ui/toolkit/resizer.h"

namespace teebrook {

int Resizer::findfrm(const std::string& window) const {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (windows_[i].name == window) return static_cast<int>(i);
  }
  return -1;
}

int Resizer::findctl(const std::string& control, int index, bool inArray, const std::string& window) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const Entry& e = controls_[i];
    // A control outside an array matches on its name with any index.
    if (e.window == window && e.reference.name == control && (!inArray || e.reference.index == index)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Resizer::regctl(const ControlGeometry& c, const std::string& window) {
  Entry e{c, window};
  // Unparked for the reference: a left of -74000 is stored as 1000.
  e.reference.left = normalised(c.left);
  // For a line, width holds X2, which is parked like X1.
  if (c.line) e.reference.width = normalised(c.width);  // X2 of a line
  controls_.push_back(e);
  return static_cast<int>(controls_.size()) - 1;
}

int Resizer::regfrm(const WindowGeometry& w, const std::vector<ControlGeometry>& controls) {
  windows_.push_back(w);
  const int at = static_cast<int>(windows_.size()) - 1;
  for (const auto& c : controls) {
    // Controls already registered under this window keep their first reference.
    if (findctl(c.name, c.index, c.inArray, w.name) < 0) regctl(c, w.name);
  }
  return at;
}

long Resizer::wratio(const WindowGeometry& w, const std::vector<ControlGeometry>& controls) {
  int i = findfrm(w.name);
  if (i < 0) i = regfrm(w, controls);
  const long ref = windows_[static_cast<std::size_t>(i)].innerWidth;
  // A reference of 8000 twips with a current width of 12000 gives 150, and integer division makes
  // 8100 give 101. A reference of 0 gives 100, so nothing scales.
  return ref > 0 ? w.innerWidth * 100 / ref : 100;
}

long Resizer::hratio(const WindowGeometry& w, const std::vector<ControlGeometry>& controls) {
  int i = findfrm(w.name);
  if (i < 0) i = regfrm(w, controls);
  const long ref = windows_[static_cast<std::size_t>(i)].innerHeight;
  return ref > 0 ? w.innerHeight * 100 / ref : 100;
}

std::vector<ControlGeometry> Resizer::scalefrm(const WindowGeometry& w,
                                               const std::vector<ControlGeometry>& controls) {
  // Resize events raised while a scaling is applied get an empty result.
  if (busy_) return {};
  busy_ = true;
  std::vector<ControlGeometry> out;
  if (w.top < 30000) {
    const long W = wratio(w, controls), H = hratio(w, controls);
    for (const auto& c : controls) {
      int i = findctl(c.name, c.index, c.inArray, w.name);
      if (i < 0) i = regctl(c, w.name);  // a control made after the window was registered
      const ControlGeometry& e = controls_[static_cast<std::size_t>(i)].reference;
      ControlGeometry n = c;
      const auto x = [&](long ref, long current) {
        // With W at 150 and a reference left of 1000, the result is 1500; if the control is parked
        // now, the result is 1500 - 75000 = -73500. The sign of the current position decides, not
        // that of the reference.
        return current < 0 ? W * ref / 100 - kParked : W * ref / 100;
      };
      // For a line, X1 and X2 scale by W with parking, and Y1 and Y2 scale by H.
      if (c.line) {
        n.left = x(e.left, c.left);
        n.width = x(e.width, c.width);
        n.top = H * e.top / 100;
        n.height = H * e.height / 100;
      } else {
        n.left = x(e.left, c.left);
        n.top = H * e.top / 100;
        n.width = W * e.width / 100;
        n.height = H * e.height / 100;
      }
      out.push_back(n);
    }
  }
  busy_ = false;
  return out;
}

void Resizer::savefrm(const WindowGeometry& w, const std::vector<ControlGeometry>& controls) {
  int i = findfrm(w.name);
  if (i < 0) i = regfrm(w, controls);
  WindowGeometry& e = windows_[static_cast<std::size_t>(i)];
  // Only the outer geometry changes here. The inner sizes stay those of registration, so later
  // ratios still compare against the first size.
  e.top = w.top;
  e.left = w.left;
  e.height = w.height;
  e.width = w.width;
}

std::optional<Resizer::Placement> Resizer::placement(const std::string& window) const {
  const auto it = placements_.find(window);
  if (it == placements_.end()) return std::nullopt;
  return it->second;
}

}  // namespace teebrook
