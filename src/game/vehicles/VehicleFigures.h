#pragma once
// The vehicles' part of a run's figures (--stats): how many exist, whether the
// player drives, and the ridden vehicle's speed and fuel.
namespace dw {

class GameController;
struct GameFigures;

void CollectVehicleFigures(const GameController& game, GameFigures& figures);

}  // namespace dw
