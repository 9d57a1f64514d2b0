#!/usr/bin/env python3
"""Writes the shipped levels (assets/levels/*.json) from the beat lists below.

A level is a road along +z with beats placed on it: door pairs and single doors, pickups, towers,
sphere groups, obstacles, zones and gaps, each an instance of a template under assets/templates/
(or assets/weapon/powers/ for the power pickups), then the bonus area. The road is cut around the
gaps and lowered after a drop. Run it from the repository's root after changing a level, then
`swerveshot levels check`.

Beats, as tuples (z is the distance from the start, x across the road):
  ("pair", z, (kind, value), (kind, value))  a door pair at x -2 and +2
  ("door", z, x, kind, value)                 a single door
  ("gun", z, x[, limit])                      a gun door: +1 gun, shot up to `limit` (2)
  ("star", z, x, kind)                        a star door
  ("stamina", z, x)                           a stamina door
  ("pickups", z, x, count, n)                 n pickups 3 apart (a negative count knocks back)
  ("stacks", z)                               two tape stacks, the collector door 30 ahead
  a pair's or door's kind ending in "!"       the door stands behind an obstacle (4 hits)
  ("tower", z, x) ("spheres", z, x)           a burst tower, a sphere group
  ("obstacle", z, x, kind)                    kind: Default, Bump, Wall, Barrier, Crate, Sweeper
  ("power", z, x, kind)                       kind: Triple or Explosive
  ("speed", z) ("ramp", z) ("drop", z) ("slow", z)   zones across the road
  ("gap", z, side)                            side: Middle, Left or Right (6 long)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GAP_LENGTH = 6.0
DROP_HEIGHT = 2.0
KINDS = {"rate": "FireRate", "range": "BulletRange", "speed": "BulletSpeed", "bounce": "Bounce",
         "guns": "GunCount"}


def road(name, z0, z1, y):
    length = z1 - z0
    return {"name": name, "transform": {"position": [0, y - 0.1, (z0 + z1) / 2]},
            "components": [
                {"type": "MeshRenderer", "mesh": {"primitive": "Box", "size": [8, 0.2, length]},
                 "materials": ["materials/levels/Road.json"]},
                {"type": "BoxCollider", "size": [8, 0.2, length], "layer": "Road"}]}


def door(name, x, kind, value, extra=None):
    # A kind ending in "!" stands behind an obstacle that four hits open.
    shielded = kind.endswith("!")
    kind = kind.rstrip("!")
    overrides = {"UpgradeDoor.upgradeType": KINDS[kind], "UpgradeDoor.doorStartValue": value}
    if shielded:
        overrides.update({"UpgradeDoor.haveObstacle": True, "UpgradeDoor.obstacleHitCount": 4})
    if kind == "guns":
        overrides.update({"UpgradeDoor.isLimited": True, "UpgradeDoor.maxDoorValue": 2})
    overrides.update(extra or {})
    return {"template": "templates/track/UpgradeDoor.json", "name": name,
            "transform": {"position": [x, 0, 0]}, "overrides": overrides}


def place(obj, x, y, z):
    obj.setdefault("transform", {})["position"] = [x, y, z]
    return obj


class Builder:
    def __init__(self, name, length, money):
        self.name = name
        self.length = length
        self.money = money
        self.children = []
        self.count = {}
        self.cuts = []  # (z0, z1): stretches where a gap template carries its own road
        self.drops = []  # z of each drop: the road is lower after it
        self.bounce = False

    def unique(self, base):
        self.count[base] = self.count.get(base, 0) + 1
        return f"{base}{self.count[base]}"

    def height(self, z):
        return -DROP_HEIGHT * sum(1 for d in self.drops if z > d)

    def template(self, path, base, x, z, overrides=None):
        obj = {"template": path, "name": self.unique(base)}
        if overrides:
            obj["overrides"] = overrides
        self.children.append(place(obj, x, self.height(z), z))

    def beat(self, beat):
        what, z = beat[0], beat[1]
        y = self.height(z)
        if what == "pair":
            (lk, lv), (rk, rv) = beat[2], beat[3]
            name = self.unique("Doors")
            self.bounce |= "bounce" in (lk.rstrip("!"), rk.rstrip("!"))
            self.children.append({
                "name": name, "transform": {"position": [0, y, z]},
                "components": [{"type": "DualUpgradeDoor",
                                "upgradeDoorLeft": {"ref": f"{name}/Left"},
                                "upgradeDoorRight": {"ref": f"{name}/Right"}}],
                "children": [door("Left", -2, lk, lv), door("Right", 2, rk, rv)]})
        elif what == "door":
            x, kind, value = beat[2], beat[3], beat[4]
            self.bounce |= kind == "bounce"
            self.children.append(place(door(self.unique("Door"), 0, kind, value), x, y, z))
        elif what == "gun":
            limit = beat[3] if len(beat) > 3 else 2
            self.children.append(place(
                door(self.unique("GunDoor"), 0, "guns", 1, {"UpgradeDoor.maxDoorValue": limit}),
                beat[2], y, z))
        elif what == "star":
            self.template("templates/track/StarUpgradeDoor.json", "StarDoor", beat[2], z,
                          {"StarUpgradeDoor.upgradeType": KINDS[beat[3]]})
        elif what == "stamina":
            self.template("templates/track/StaminaDoor.json", "StaminaDoor", beat[2], z)
        elif what == "pickups":
            x, count, n = beat[2], beat[3], beat[4]
            overrides = {"DefaultCollectable.count": count}
            if count < 0:
                overrides["DefaultCollectable.prefix"] = ""
            for i in range(n):
                self.template("templates/track/DefaultCollectable.json", "Pickup", x, z + 3 * i,
                              overrides)
        elif what == "stacks":
            # Two stacks to fill, then the collector door that hands them to the gun; the
            # conveyor beside the road carries collected stacks to it.
            self.template("templates/track/TapeStack.json", "Stack", -2, z,
                          {"TapeStackBase.startTapeLevel": 2, "TapeStackBase.maxTapeLevel": 20})
            self.template("templates/track/TapeStack.json", "Stack", 2, z + 4,
                          {"TapeStackBase.startTapeLevel": 2, "TapeStackBase.maxTapeLevel": 20})
            self.template("templates/track/TapeStackCollectorDoor.json", "Collector", 0, z + 30)
            if not any(c.get("name") == "Conveyor" for c in self.children):
                self.children.append({"template": "templates/track/Conveyor.json",
                                      "name": "Conveyor"})
        elif what == "tower":
            self.template("templates/levelend/BurstTower.json", "Tower", beat[2], z)
        elif what == "spheres":
            self.template("templates/levelend/SphereGroup.json", "Spheres", beat[2], z)
        elif what == "obstacle":
            self.template(f"templates/track/{beat[3]}Obstacle.json", beat[3] + "Obstacle", beat[2],
                          z)
        elif what == "power":
            self.template(f"weapon/powers/{beat[3]}Pickup.json", beat[3] + "Power", beat[2], z)
        elif what == "speed":
            self.template("templates/track/SpeedZone.json", "SpeedZone", 0, z)
        elif what == "slow":
            self.template("templates/track/SpeedOverrideZone.json", "SlowZone", 0, z)
        elif what == "ramp":
            self.template("templates/track/RampZone.json", "Ramp", 0, z)
        elif what == "drop":
            self.template("templates/track/DropZone.json", "Drop", 0, z)
            self.drops.append(z + 3)  # the landing is 6 ahead; the step in the road half-way
        elif what == "gap":
            self.template(f"templates/track/Gap{beat[2]}.json", "Gap" + beat[2], 0, z)
            self.cuts.append((z - GAP_LENGTH / 2, z + GAP_LENGTH / 2))
        else:
            raise ValueError(f"{self.name}: unknown beat {what}")

    def roads(self):
        # Road from behind the start to the bonus area, cut at gaps and at the step of a drop.
        edges = sorted([(-10.0, "start")] + [(c[0], "cut0") for c in self.cuts] +
                       [(c[1], "cut1") for c in self.cuts] + [(d, "drop") for d in self.drops] +
                       [(self.length, "end")])
        pieces, z0 = [], -10.0
        for z, kind in edges[1:]:
            if kind == "cut1":
                z0 = z
                continue
            if z > z0:
                pieces.append(road(f"Road{len(pieces) + 1}", z0, z, self.height((z0 + z) / 2)))
            z0 = z
        return pieces

    def level(self, beats):
        for b in beats:
            self.beat(b)
        player = {"template": "templates/player/Player.json", "name": "Player"}
        if self.bounce:  # bullets reach the side walls only from a wider swerve
            player["overrides"] = {"ModelHolder/HorizontalSwerveInputController.xBound": 4,
                                   "CameraFollower/HorizontalSwerveInputController.xBound": 4}
        end_y = self.height(self.length)
        return {"name": self.name,
                "components": [{"type": "Level", "staticMoneyOption": self.money > 0,
                                "moneyValue": self.money}],
                "children": self.roads() + self.children + [
                    {"name": "LevelEnd", "transform": {"position": [0, end_y, self.length]},
                     "components": [{"type": "LevelEndController",
                                     "levelEndTypeDefault": "templates/levelend/LevelEnd.json"}]},
                    player]}


def write(name, length, money, beats):
    level = Builder(name, length, money).level(beats)
    path = os.path.join(ROOT, "assets", "levels", name + ".json")
    with open(path, "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shipped_levels import ORDERED, RANDOM  # noqa: E402

for i, (length, money, beats) in enumerate(ORDERED, 1):
    write(f"Level{i}", length, money, beats)
for i, (length, money, beats) in enumerate(RANDOM, 1):
    write(f"RandomLevel{i}", length, money, beats)
print(f"{len(ORDERED)} ordered and {len(RANDOM)} random levels written")
