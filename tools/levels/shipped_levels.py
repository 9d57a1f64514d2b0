"""The beats of the shipped levels (see make_levels.py): (length, money floor, beats).

Level 1 teaches steering with single positive doors on alternating sides, level 2 the first
pairs; then one new kind a level, each first in a safe spot: towers (3), obstacles (4), star
doors (5), gun doors (6), speed zones and ramps (7), bump obstacles and negative pickups (8),
powers (9), gaps (10), walls (11), drops (12), sphere groups (13), stamina doors (14), bounce
doors (15). Doors of a pair stand at x -2 and +2: a runner that never steers passes between them.
From level 3 on the better door of a pair is on either side, and later ones ask for shooting a
negative door up or choosing the smaller gain over an obstacle.
"""


def pairs(z0, step, choices):
    return [("pair", z0 + i * step, left, right) for i, (left, right) in enumerate(choices)]


ORDERED = [
    # 1: steer into the doors, one at a time, and through pickups (short: the first minute).
    (220, 100, [
        ("pickups", 20, 0, 1, 3),
        ("door", 45, -2, "rate", 3),
        ("pickups", 65, 2, 1, 4),
        ("door", 95, 2, "range", 3),
        ("pickups", 115, -2, 1, 4),
        ("door", 145, -2, "speed", 3),
        ("pickups", 165, 2, 1, 3),
        ("door", 190, 2, "rate", 4),
    ]),
    # 2: the first pairs: one better door each.
    (330, 0, pairs(45, 55, [
        (("rate", 4), ("range", 1)),
        (("speed", 1), ("rate", 4)),
        (("range", 4), ("speed", 0)),
        (("rate", 1), ("range", 5)),
        (("rate", 5), ("speed", 2)),
    ]) + [("pickups", 20, 0, 1, 3), ("pickups", 125, 2, 1, 3), ("pickups", 235, -2, 1, 3)]),
    # 3: towers to shoot beside the road.
    (360, 0, pairs(40, 60, [
        (("rate", 4), ("range", -1)),
        (("speed", -2), ("rate", 3)),
        (("range", 3), ("rate", 0)),
        (("rate", -1), ("range", 4)),
        (("rate", 4), ("speed", -2)),
    ]) + [("tower", 70, 2), ("tower", 190, -2), ("tower", 310, 2), ("pickups", 130, 0, 1, 3)]),
    # 4: obstacles in the middle: steer round them.
    (380, 0, pairs(40, 60, [
        (("range", 3), ("rate", -2)),
        (("rate", 4), ("speed", 0)),
        (("speed", -1), ("range", 4)),
        (("rate", 4), ("range", -2)),
        (("speed", 0), ("rate", 5)),
    ]) + [("obstacle", 70, 0, "Default"), ("obstacle", 160, 0, "Default"),
          ("obstacle", 280, 1.5, "Default"), ("tower", 220, -2), ("tower", 330, 2),
          ("pickups", 120, -2, 1, 3)]),
    # 5: a star door.
    (400, 0, pairs(40, 60, [
        (("rate", 3), ("range", -2)),
        (("range", -3), ("rate", 4)),
        (("rate", 5), ("speed", -2)),
        (("speed", 0), ("range", 4)),
    ]) + [("star", 270, 0, "rate"), ("obstacle", 70, 0, "Default"), ("obstacle", 200, 0, "Barrier"),
          ("tower", 130, 2), ("tower", 310, -2), ("tower", 350, 2), ("pickups", 240, 2, 1, 3)]),
    # 6: the first gun door.
    (420, 0, pairs(40, 65, [
        (("rate", 3), ("range", -3)),
        (("guns", 1), ("rate", -2)),
        (("range", -2), ("rate", 4)),
        (("rate", 5), ("speed", -3)),
        (("speed", -2), ("range", 4)),
    ]) + [("obstacle", 75, 0, "Default"), ("obstacle", 205, 1.5, "Default"), ("tower", 140, -2),
          ("tower", 270, 2), ("tower", 370, -2), ("pickups", 300, 0, 1, 3)]),
    # 7: a speed zone and a ramp.
    (440, 0, pairs(40, 65, [
        (("rate", 4), ("speed", -3)),
        (("range", -3), ("guns", 1)),
        (("rate", 4), ("range", -3)),
        (("speed", -3), ("rate", 5)),
        (("range", 5), ("rate", -3)),
    ]) + [("speed", 70), ("ramp", 200), ("obstacle", 150, 0, "Default"), ("tower", 120, 2),
          ("tower", 260, -2), ("tower", 390, 2), ("pickups", 330, -2, 1, 3)]),
    # 8: bump obstacles and negative pickups.
    (450, 0, pairs(40, 65, [
        (("range", 4), ("rate", -3)),
        (("rate", -3), ("rate", 4)),
        (("guns", 1), ("speed", -4)),
        (("rate", 5), ("range", -3)),
        (("speed", -3), ("range", 5)),
    ]) + [("obstacle", 70, 0, "Bump"), ("pickups", 135, 0, -2, 3), ("pickups", 135, 2, 1, 3),
          ("obstacle", 200, -1.5, "Crate"), ("obstacle", 330, 0, "Bump"), ("tower", 165, -2),
          ("tower", 290, 2), ("tower", 400, -2), ("speed", 250)]),
    # 9: a power pickup.
    (460, 0, pairs(40, 65, [
        (("rate", 4), ("speed", -4)),
        (("range", -3), ("rate", 5)),
        (("rate", 4), ("guns", 1)),
        (("speed", -4), ("range", 5)),
        (("rate", 5), ("range", -4)),
    ]) + [("power", 70, 2, "Triple"), ("obstacle", 140, 0, "Default"), ("obstacle", 330, 0, "Bump"),
          ("pickups", 200, -2, -2, 3), ("tower", 100, -2), ("tower", 230, 2), ("tower", 400, 2),
          ("ramp", 280)]),
    # 10: the first gap, in the middle, with the road open on both sides.
    (470, 0, pairs(40, 65, [
        (("range", 4), ("rate", -4)),
        (("rate", -3), ("rate", 5)),
        (("guns", 1), ("range", -4)),
        (("speed", -4), ("rate", 5)),
        (("rate", 5), ("speed", -4)),
    ]) + [("gap", 75, "Middle"), ("obstacle", 140, 0, "Default"), ("power", 200, -2, "Triple"),
          ("tower", 100, 2), ("tower", 240, -2), ("tower", 400, 2), ("obstacle", 330, 0, "Bump"),
          ("pickups", 360, 0, -3, 3)]),
    # 11: a wall to shoot down.
    (480, 0, pairs(40, 65, [
        (("rate", 4), ("range", -4)),
        (("range", -4), ("guns", 1)),
        (("rate", 5), ("speed", -4)),
        (("speed", -4), ("range", 5)),
        (("rate", 5), ("rate", -4)),
    ]) + [("obstacle", 80, 0, "Wall"), ("gap", 140, "Middle"), ("obstacle", 210, 0, "Sweeper"),
          ("tower", 115, -2), ("tower", 255, 2), ("tower", 410, -2), ("obstacle", 340, 0, "Wall"),
          ("power", 290, 2, "Triple"), ("speed", 380)]),
    # 12: a drop to a lower road.
    (490, 0, pairs(40, 65, [
        (("range", 5), ("rate", -4)),
        (("rate", -4), ("rate", 5)),
        (("guns", 1), ("speed", -5)),
        (("speed", -5), ("range", 5)),
        (("rate", 5), ("range", -5)),
    ]) + [("drop", 325), ("obstacle", 75, 0, "Wall"), ("gap", 215, "Middle"),
          ("obstacle", 280, 1.5, "Bump"), ("tower", 110, 2), ("tower", 250, -2), ("tower", 420, 2),
          ("pickups", 350, 0, -3, 3), ("power", 380, -2, "Triple")]),
    # 13: sphere groups.
    (500, 0, pairs(40, 65, [
        (("rate", 5), ("speed", -5)),
        (("range", -5), ("rate", 5)),
        (("guns", 1), ("rate", -5)),
        (("speed", -5), ("range", 5)),
        (("rate", 5), ("range", -5)),
    ]) + [("spheres", 70, 0), ("gap", 140, "Left"), ("obstacle", 210, 0, "Wall"),
          ("spheres", 275, 0), ("tower", 110, 2), ("tower", 240, -2), ("tower", 430, 2),
          ("obstacle", 340, -1.5, "Bump"), ("ramp", 380)]),
    # 14: a stamina door.
    (500, 0, pairs(40, 65, [
        (("rate", 5), ("range", -5)),
        (("speed", -5), ("guns", 1)),
        (("rate", 5), ("range", -5)),
        (("range", -5), ("rate", 5)),
        (("range", 5), ("speed", -5)),
    ]) + [("stamina", 75, 0), ("gap", 140, "Right"), ("spheres", 205, 0),
          ("obstacle", 275, 0, "Wall"), ("tower", 110, -2), ("tower", 240, 2), ("tower", 430, -2),
          ("power", 340, 2, "Triple"), ("speed", 380)]),
    # 15: bounce doors (the runner swerves to the walls).
    (500, 0, pairs(40, 65, [
        (("bounce", 3), ("range", -5)),
        (("rate", -5), ("rate", 5)),
        (("guns", 1), ("bounce", -5)),
        (("speed", -5), ("range", 5)),
        (("rate", 5), ("bounce", -5)),
    ]) + [("gap", 75, "Middle"), ("spheres", 140, 0), ("obstacle", 205, 0, "Wall"),
          ("obstacle", 275, 1.5, "Bump"), ("tower", 110, -2), ("tower", 240, 2), ("tower", 430, 2),
          ("drop", 350)]),
    # 16: the explosive power, and a door behind an obstacle to shoot open.
    (510, 0, pairs(40, 65, [
        (("rate!", 6), ("range", -6)),
        (("range", -6), ("rate", 5)),
        (("rate", 4), ("guns", 1)),
        (("speed", -6), ("range", 5)),
        (("rate", 5), ("speed", -6)),
    ]) + [("power", 70, -2, "Explosive"), ("gap", 140, "Left"), ("obstacle", 210, 0, "Wall"),
          ("spheres", 275, 0), ("tower", 110, 2), ("tower", 240, -2), ("tower", 440, -2),
          ("gap", 340, "Right"), ("star", 380, 0, "range")]),
    # 17-20: everything, denser.
    (520, 0, pairs(40, 65, [
        (("range", -6), ("rate", 5)),
        (("rate", 5), ("guns", 1)),
        (("speed", -6), ("range", 5)),
        (("rate", 5), ("bounce", -6)),
        (("range", 5), ("rate", -6)),
    ]) + [("gap", 75, "Middle"), ("obstacle", 140, 0, "Wall"), ("spheres", 205, 0),
          ("gap", 275, "Left"), ("tower", 110, 2), ("tower", 240, -2), ("tower", 440, 2),
          ("obstacle", 340, 0, "Bump"), ("power", 380, 2, "Explosive"), ("speed", 410)]),
    (520, 0, pairs(40, 65, [
        (("rate", 5), ("speed", -6)),
        (("guns", 1), ("range", -6)),
        (("range", -6), ("rate", 5)),
        (("rate", -6), ("rate", 5)),
        (("range", 5), ("speed", -6)),
    ]) + [("obstacle", 75, 0, "Wall"), ("gap", 140, "Right"), ("drop", 315),
          ("spheres", 275, 0), ("tower", 110, -2), ("tower", 250, 2), ("tower", 440, -2),
          ("gap", 340, "Middle"), ("stamina", 380, 0), ("power", 410, -2, "Triple")]),
    (530, 0, pairs(40, 65, [
        (("speed", -7), ("rate", 5)),
        (("rate", 5), ("range", -7)),
        (("guns", 1), ("speed", -7)),
        (("range", -7), ("range", 5)),
        (("rate", 5), ("rate", -7)),
    ]) + [("gap", 75, "Left"), ("obstacle", 140, 0, "Wall"), ("spheres", 205, 0),
          ("gap", 275, "Right"), ("tower", 110, 2), ("tower", 240, -2), ("tower", 450, 2),
          ("obstacle", 340, 0, "Bump"), ("star", 380, 0, "rate"), ("ramp", 420)]),
    (540, 0, pairs(40, 65, [
        (("rate", 5), ("bounce", -7)),
        (("range", -7), ("guns", 1)),
        (("rate", 5), ("speed", -7)),
        (("speed", -7), ("range", 5)),
        (("rate", -7), ("rate", 5)),
    ]) + [("gap", 75, "Middle"), ("obstacle", 140, 0, "Wall"), ("spheres", 205, 0),
          ("gap", 275, "Left"), ("tower", 110, -2), ("tower", 240, 2), ("tower", 450, -2),
          ("obstacle", 340, 0, "Wall"), ("power", 380, 2, "Explosive"), ("gap", 410, "Right"),
          # Three more single gun doors: up to six guns by the bonus area.
          ("gun", 20, 2, 1), ("gun", 125, -2, 1), ("gun", 320, -2, 1)]),
]

# The random list: complete levels of mid to high difficulty, played after the ordered ones.
RANDOM = [
    (480, 0, pairs(40, 65, [
        (("rate", 5), ("range", -5)), (("guns", 1), ("speed", -5)), (("range", -5), ("rate", 5)),
        (("speed", -5), ("range", 5)), (("rate", 5), ("rate", -5)),
    ]) + [("gap", 75, "Middle"), ("obstacle", 140, 0, "Wall"), ("tower", 110, 2),
          ("tower", 240, -2), ("tower", 410, 2), ("spheres", 275, 0), ("power", 340, -2, "Triple")]),
    (490, 0, pairs(40, 65, [
        (("range", -5), ("rate", 5)), (("rate", 5), ("guns", 1)), (("speed", -5), ("range", 5)),
        (("rate", 5), ("range", -6)), (("range", 5), ("speed", -6)),
    ]) + [("obstacle", 75, 0, "Crate"), ("gap", 140, "Left"), ("speed", 205), ("tower", 110, -2),
          ("tower", 250, 2), ("tower", 420, -2), ("obstacle", 275, 0, "Wall"), ("star", 340, 0, "rate")]),
    (500, 0, pairs(40, 65, [
        (("rate", 5), ("speed", -6)), (("range", -6), ("guns", 1)), (("rate", -6), ("rate", 5)),
        (("range", 5), ("range", -6)), (("speed", -6), ("rate", 5)),
    ]) + [("gap", 75, "Right"), ("spheres", 140, 0), ("ramp", 205), ("tower", 110, 2),
          ("tower", 250, -2), ("tower", 430, 2), ("obstacle", 290, 0, "Wall"), ("pickups", 340, 0, -3, 3)]),
    (500, 0, pairs(40, 65, [
        (("bounce", 4), ("range", -6)), (("rate", 5), ("guns", 1)), (("speed", -6), ("range", 5)),
        (("rate", 5), ("bounce", -6)), (("range", -6), ("rate", 5)),
    ]) + [("obstacle", 75, 0, "Wall"), ("gap", 140, "Middle"), ("drop", 315), ("tower", 110, -2),
          ("tower", 250, 2), ("tower", 430, -2), ("spheres", 275, 0), ("power", 340, 2, "Explosive")]),
    (510, 0, pairs(40, 65, [
        (("rate!", 6), ("range", -6)), (("guns", 1), ("rate", -6)), (("range", -6), ("range", 5)),
        (("rate", 5), ("speed", -7)), (("speed", -7), ("rate", 5)),
    ]) + [("gap", 75, "Left"), ("stamina", 140, 0), ("obstacle", 205, 0, "Wall"), ("tower", 110, 2),
          ("tower", 240, -2), ("tower", 440, 2), ("gap", 275, "Right"), ("spheres", 340, 0)]),
    (510, 0, pairs(40, 65, [
        (("range", -7), ("rate", 5)), (("rate", 5), ("guns", 1)), (("speed", -7), ("range", 5)),
        (("rate", -7), ("rate", 5)), (("range", 5), ("speed", -7)),
    ]) + [("obstacle", 75, 0, "Bump"), ("gap", 140, "Middle"), ("spheres", 205, 0),
          ("tower", 110, -2), ("tower", 240, 2), ("tower", 440, -2), ("obstacle", 275, 0, "Wall"),
          ("speed", 340), ("star", 380, 0, "range")]),
    (520, 0, pairs(40, 65, [
        (("rate", 5), ("speed", -7)), (("guns", 1), ("range", -7)), (("range", -7), ("rate", 5)),
        (("speed", -7), ("range", 5)), (("rate", 5), ("rate", -7)),
    ]) + [("gap", 75, "Right"), ("obstacle", 140, 0, "Wall"), ("ramp", 205), ("tower", 110, 2),
          ("tower", 250, -2), ("tower", 440, 2), ("gap", 290, "Left"), ("power", 340, -2, "Triple"),
          ("spheres", 380, 0)]),
    (530, 0, pairs(40, 65, [
        (("rate", 5), ("bounce", -7)), (("range", -7), ("guns", 1)), (("rate", 5), ("speed", -7)),
        (("speed", -7), ("range", 5)), (("rate", -7), ("rate", 5)),
    ]) + [("gap", 75, "Middle"), ("spheres", 140, 0), ("obstacle", 205, 0, "Wall"),
          ("tower", 110, -2), ("tower", 240, 2), ("tower", 450, -2), ("gap", 275, "Left"),
          ("drop", 340), ("power", 400, 2, "Explosive")]),
]


def with_stacks(level):
    """Two stacks after the level's last beat and their collector door before the bonus area."""
    length, money, beats = level
    z = max(b[1] for b in beats) + 10
    assert z + 30 <= length - 8, f"no room for stacks before {length}"
    return (length, money, beats + [("stacks", z)])


# Stacks from level 2 on, every other level, and in every random level.
ORDERED = [with_stacks(level) if i % 2 == 1 else level for i, level in enumerate(ORDERED)]
RANDOM = [with_stacks(level) for level in RANDOM]
