#pragma once
// Proportional resizing of windows: every control keeps its place and size in proportion to the
// window's inner size when the window was first registered. Whole numbers, integer division.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace teebrook {

// A control's geometry in twips; for a line, left/top/width/height hold X1/Y1/X2/Y2.
struct ControlGeometry {
  std::string name;
  int index = 0;         // within a control array
  bool inArray = false;  // a control that is not part of an array matches on its name alone
  long left = 0, top = 0, width = 0, height = 0;
  bool line = false;
  bool operator==(const ControlGeometry&) const = default;
};

struct WindowGeometry {
  std::string name;
  long top = 0, left = 0, height = 0, width = 0;  // outer
  long innerHeight = 0, innerWidth = 0;
};

class Resizer {
 public:
  // Hidden tab pages park their controls this far to the left.
  static constexpr long kParked = 75000;

  int findfrm(const std::string& window) const;
  int findctl(const std::string& control, int index, bool inArray, const std::string& window) const;
  // Registers the window with its current geometry as the reference, and its controls not yet known.
  int regfrm(const WindowGeometry& w, const std::vector<ControlGeometry>& controls);
  int regctl(const ControlGeometry& c, const std::string& window);
  // Current inner width / height in whole percent of the registered one (registers on first use).
  long wratio(const WindowGeometry& w, const std::vector<ControlGeometry>& controls);
  long hratio(const WindowGeometry& w, const std::vector<ControlGeometry>& controls);

  // The new geometry of every control for the window's current inner size; empty while a scaling
  // runs already, or for a minimised window (top at 30000 twips or more).
  std::vector<ControlGeometry> scalefrm(const WindowGeometry& w,
                                        const std::vector<ControlGeometry>& controls);
  // Stores the window's current outer geometry, registering it if need be.
  void savefrm(const WindowGeometry& w, const std::vector<ControlGeometry>& controls);

  // Held by the adapter while it applies a scaling, so that the resize events it raises do nothing.
  bool busy() const { return busy_; }
  void setBusy(bool b) { busy_ = b; }

  // The scale at which windows open (1: their design size at the screen's resolution).
  double zoom() const { return zoom_; }
  void setZoom(double z) { zoom_ = z > 0 ? z : 1.0; }

  // Where each window was last shown, in twips: the position of its frame and the size of its inside.
  // The program keeps them between runs, so that a window opens where the user left it.
  struct Placement {
    long left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Placement&) const = default;
  };
  std::optional<Placement> placement(const std::string& window) const;
  void setPlacement(const std::string& window, const Placement& p) { placements_[window] = p; }
  const std::map<std::string, Placement>& placements() const { return placements_; }

 private:
  static long normalised(long left) { return left < 0 ? left + kParked : left; }
  std::vector<WindowGeometry> windows_;
  struct Entry {
    ControlGeometry reference;
    std::string window;
  };
  std::vector<Entry> controls_;
  bool busy_ = false;
  double zoom_ = 1.0;
  std::map<std::string, Placement> placements_;
};

}  // namespace teebrook
