#pragma once
// The debug damage of scripted runs and the debug menu: a hit on a named body
// part (or one from the hit table), graded as a real hit, or with a chosen injury.
#include <string>

namespace dw {

class HealthPanel;
class Log;

/// `part` is a body part's content name or "random". Without `wound` the hit
/// is graded as any hit (armour, fortitude, difficulty and all); with one
/// ("bruise" .. "deadly") the part gets that grade's injury on one of its
/// marks and `amount` raw damage. False, with a log, for an unknown part.
bool ApplyDebugDamage(HealthPanel& panel, const std::string& part, float amount,
                      const std::string& wound, Log& log);

}  // namespace dw
