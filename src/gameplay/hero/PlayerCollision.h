#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class Enemy;
class VehicleCollision;
class VehicleController;
class Wall;

/// Relays what the collision rules find to whichever vehicle the hero rides, and then to its listeners.
class PlayerCollision : public Component {
public:
    void Describe(Fields& fields) override;

    void OnCollideEnemy(Enemy& enemy);
    /// Ends any other ride, since walls are judged by the default vehicle. Returns whether he breaks through.
    bool OnEnterWall(Wall& wall);
    void OnExitWall(Wall& wall);
    void OnCollideBoss(bool success);

    Observable<Enemy&>& OnCollideEnemy() { return onCollideEnemy; }
    Observable<bool>& OnEnterWall() { return onEnterWall; }
    Observable<>& OnExitWall() { return onExitWall; }

    /// Between breaking in and coming out. Gravity is off there, so enemies must not change his ride.
    bool IsInsideWall() const { return isInsideWall; }

    Ref<VehicleController> vehicleController;

private:
    VehicleCollision& ActiveCollision() const;

    Subject<Enemy&> onCollideEnemy;
    Subject<bool> onEnterWall;
    Subject<> onExitWall;
    bool isInsideWall = false;
};

}  // namespace Orrikel::Vrom
