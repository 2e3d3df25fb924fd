"""One recipe for each sound effect, registered under its sound id."""

from functools import partial

from synth import (BELL, COIN, GLASS, PAN, WOOD, air, between, bubble, burst, clock, cut, decay, drive, full, glide,
                   mix, noise, note, pulses, resonate, room, scatter, strike, thump, tone, twang, voice, wobble)

RECIPES = {}


def effect(sound_id):
    def register(recipe):
        RECIPES[sound_id] = recipe
        return recipe
    return register


# Shared layers

def rubble(count, span):
    return scatter(count, span, lambda: burst(between(0.015, 0.05), between(300, 900), between(1500, 4000)))


def blast(length):
    roar = resonate(noise(length), [1500, 450, 260, 170, 120, 90], 0.8)
    return drive(cut(roar, "lowpass", 2500) * decay(length), 3)


def chimes(notes, step, ring):
    return full(mix(*[(i * step, strike(BELL, note(n), ring)) for i, n in enumerate(notes)]))


def coins(count, span):
    return scatter(count, span, lambda: strike(COIN, between(1900, 3600), between(0.1, 0.25)))


# The launcher: a giant pair of underpants, stretched and let go

def stretch(tension, length=0.5):
    """Each step of tension starts where the one before it ended."""
    low, high = 1.45 ** tension, 1.45 ** (tension + 1)
    slips = pulses(length, [42 * low, 46 * high], 0.2)
    colour = 1.2 ** tension
    creak = sum(gain * resonate(slips, [centre * colour, centre * colour * 1.35], 12)
                for centre, gain in [(430, 1), (980, 0.8), (1750, 0.35)])
    pitch = glide(length, [130 * low, 130 * high]) * (1 + 0.008 * tension * wobble(length, 17))
    rubber = tone(length, pitch, 7, 1.5)
    level = glide(length, [0, 1, 0.8, 0.8, 0.85, 0.9, 1, 1, 0.9, 0.5, 0]) * (clock(length) / 0.004).clip(0, 1)
    return mix((drive(cut(creak, "lowpass", 5000), 2) + 0.25 * rubber) * level, 0.4 * strike(WOOD, 260 * colour, 0.06))


def release(power):
    length = 0.5 + 0.16 * power
    pitch = 92 + 14 * power
    return mix(0.8 * burst(0.03, 900, 7000),
               (0.3 + 0.15 * power) * thump(0.14 + 0.06 * power, 240, 75 - 8 * power),
               twang(length, [pitch, pitch * (0.8 + 0.25 * power)], 11 + 3 * power, 0.13),
               (0.02, (0.1 + 0.16 * power) * air(length, [700, 1500 + 500 * power, 900], 2, [0.3, 1, 0.7, 0.4, 0])))


for step in range(4):
    RECIPES[f"ready_0{step}"] = partial(stretch, step)
    RECIPES[f"launch_0{step}"] = partial(release, step)


@effect("ready_perfectLaunch")
def stretched_to_perfection():
    return mix(0.7 * stretch(3.5, 0.8), (0.08, 0.8 * chimes([7, 12, 16, 19, 24, 28], 0.08, 0.6)))


@effect("launch_powerLaunch")
def power_launch():
    whistle = tone(0.9, [600, 1400, 2000, 2350], 3, 2.5) * glide(0.9, [0, 1, 0.7, 0.3, 0])
    return room(mix(release(4), 0.9 * blast(0.9), (0.08, 0.22 * whistle),
                    (0.3, 0.3 * chimes([19, 24, 28, 31], 0.07, 0.5))), 0.4, 0.15)


# The hero

@effect("jump")
def jump():
    return mix(0.8 * twang(0.18, [230, 400, 520], 24, 0.05), 0.4 * thump(0.06, 300, 140),
               0.3 * air(0.2, [900, 2400, 1000], 2.5, [0.5, 1, 0.6, 0]))


@effect("extraJump")
def extra_jump():
    return room(mix(0.6 * twang(0.3, [260, 520, 780], 18, 0.06),
                    (0.06, chimes([7, 11, 14, 19, 23], 0.055, 0.45))), 0.3, 0.2)


@effect("slam_normal")
def slam():
    return mix(thump(0.2, 260, 62), 0.8 * burst(0.09, 200, 1500), 0.3 * burst(0.015, 1200, 4500),
               (0.03, 0.2 * rubble(6, 0.16)))


@effect("slam_meteor")
def meteor_slam():
    return room(mix(thump(0.6, 220, 40), 0.7 * blast(0.8), 0.7 * burst(0.05, 600, 6000),
                    0.5 * strike(WOOD, 170, 0.3), (0.1, 0.45 * rubble(30, 0.8))), 0.35, 0.2)


@effect("meteorFall")
def meteor_fall():
    whistle = tone(0.9, [2100, 1700, 1150, 600], 2, 3) * glide(0.9, [0, 1, 1, 1, 1, 1, 0.8, 0])
    flame = air(0.9, [1500, 700, 300], 1, [0.4, 0.6, 0.7, 0.8, 0.9, 1, 1, 0]) * (1 + 0.3 * wobble(0.9, 27))
    return mix(0.25 * whistle, flame)


@effect("rockRolling")
def rock_rolling():
    rumble = air(0.9, 190, 1.2, [0.5, 1, 1, 1, 0.9, 0.7, 0]) * (1 + 0.5 * wobble(0.9, [9, 6]))
    return mix(rumble, 0.7 * scatter(12, 0.8, lambda: strike(WOOD, between(140, 300), 0.08)), 0.25 * rubble(24, 0.8))


@effect("dirtSkidding")
def dirt_skidding():
    grit = full(cut(pulses(0.6, [260, 50], 0.9), "bandpass", (600, 3500))) * glide(0.6, [1, 0.8, 0.5, 0])
    return mix(air(0.6, [1700, 1100, 550], 1.5, [0.8, 1, 0.8, 0.6, 0]), 0.6 * grit, 0.4 * thump(0.08, 190, 90))


@effect("mcOuch")
def ouch():
    cry = voice(0.4, [300, 470, 450, 390, 300, 210], "aaaou", [0.3, 1, 1, 0.9, 0.8, 0.6, 0.4, 0], growl=0.4)
    return mix(cry, (0.41, 0.3 * burst(0.11, 2400, 5500)))


@effect("mcHeah")
def battle_cry():
    return voice(0.46, [230, 300, 400, 430, 420, 390, 310], "iieaaaa", [0, 0.35, 1, 1, 1, 0.9, 0.6, 0],
                 growl=0.6, breath=[3, 0.5, 0.2, 0.2, 0.2, 0.4, 1])


@effect("gulp")
def gulp():
    return mix(0.4 * burst(0.015, 700, 2200), 0.7 * voice(0.12, [210, 130, 95], "ou", [0.4, 1, 0.7, 0]),
               (0.1, bubble(0.14, 210)), (0.12, 0.35 * voice(0.1, [140, 260], "uo", [0, 1, 0])),
               (0.24, 0.4 * bubble(0.06, 480)))


# Enemies and obstacles

@effect("hit")
def punch():
    return mix(0.8 * thump(0.11, 380, 110), drive(burst(0.06, 500, 2800), 2), 0.4 * strike(WOOD, 420, 0.07))


@effect("enemyHit")
def squashed_critter():
    """Always played with "hit", so it leaves the first instant and the low end to that."""
    return mix(0.6 * bubble(0.05, 520), (0.03, 0.7 * voice(0.14, [620, 760, 600, 430], "eao", [0, 1, 0.8, 0.4, 0])))


@effect("squeal")
def squeal():
    pitch = glide(0.5, [750, 1250, 1350, 1250, 1050, 760]) * (1 + 0.04 * wobble(0.5, 19))
    return voice(0.5, pitch, "uiiie", [0.2, 1, 1, 0.9, 0.8, 0.5, 0], growl=0.25, breath=0.3)


@effect("metalHit")
def helmet_clang():
    return mix(drive(strike(PAN, 470, 0.55), 1.6), 0.5 * thump(0.08, 320, 140), 0.5 * burst(0.03, 1500, 7000))


@effect("alchemistHit")
def smashed_flask():
    return mix(0.8 * burst(0.06, 2000, 9000), 0.5 * thump(0.08, 350, 160),
               scatter(12, 0.25, lambda: strike(GLASS, between(1500, 4200), 0.16)),
               (0.12, 0.6 * scatter(10, 0.5, lambda: bubble(0.07, between(300, 800)))),
               (0.1, 0.12 * air(0.6, 5000, 1.5, [0, 1, 0.7, 0])))


@effect("woodBreaking")
def wood_breaking():
    splitting = resonate(pulses(0.2, [240, 45], 0.8), [2200, 1100], 3) * decay(0.2) ** 0.5
    planks = scatter(13, 0.5, lambda: strike(WOOD, between(260, 820), between(0.07, 0.14)))
    return room(drive(mix(0.7 * thump(0.2, 210, 70), burst(0.08, 500, 6000), 0.9 * full(splitting),
                          (0.05, 0.7 * planks)), 2), 0.15, 0.15)


@effect("bomb")
def bomb():
    return room(mix(0.8 * burst(0.08, 400, 8000), 0.8 * thump(0.45, 170, 42), blast(1.1),
                    (0.25, 0.12 * rubble(14, 0.7))), 0.3, 0.2)


@effect("rocket")
def rocket():
    level = [0.6, 1, 1, 0.9, 0.7, 0.45, 0]
    crackle = full(cut(pulses(1.1, 130, 0.9), "bandpass", (900, 5000))) * glide(1.1, level)
    return mix(0.7 * thump(0.12, 260, 90), 0.5 * burst(0.05, 1000, 6000), air(1.1, [500, 1500, 2600], 1.6, level),
               0.7 * air(1.1, [160, 320], 1, level), 0.4 * crackle,
               0.13 * tone(1.1, [300, 750, 1250], 5, 1.5) * glide(1.1, level))


@effect("eagleFlap")
def wing_beats():
    def beat():
        feathers = air(0.19, [2600, 1400], 1.2, [0.2, 1, 0.4, 0]) * (1 + 0.6 * wobble(0.19, 70))
        return mix(air(0.19, [650, 300, 170], 1.5, [0.3, 1, 0.5, 0]), 0.2 * feathers, (0.045, 0.3 * thump(0.08, 170, 90)))
    return mix(beat(), (0.21, 0.85 * beat()), (0.42, 0.6 * beat()))


@effect("springBoots")
def spring_winding():
    ratchet = mix(*[(0.028 * i, strike(PAN, 900 + 110 * i, 0.04)) for i in range(6)])
    return mix(0.5 * full(ratchet), 0.7 * twang(0.28, [480, 330, 230], 32, 0.07))


@effect("springBoots_hit")
def spring_bounce():
    return mix(0.6 * thump(0.1, 280, 90), 0.3 * strike(PAN, 720, 0.14), twang(0.55, [170, 300, 345, 365], 15, 0.2))


# Menus and rewards

@effect("swoosh")
def swoosh():
    return air(0.26, [500, 1300, 3000, 1500], 2.5, [0.1, 0.7, 1, 0.5, 0])


@effect("buttonTap")
def tap():
    return mix(0.8 * strike(WOOD, 760, 0.06), bubble(0.09, 360))


@effect("buttonTap_positive")
def accepted():
    return mix(0.6 * bubble(0.06, 400), 0.8 * strike(WOOD, note(7), 0.16), (0.08, strike(WOOD, note(12), 0.3)),
               (0.08, 0.3 * strike(BELL, note(24), 0.3)))


@effect("buttonTap_negative")
def refused():
    def honk(length, pitch):
        return mix(voice(length, pitch, "ou", [0.6, 1, 0.9, 0.7, 0]), 0.6 * strike(WOOD, 2 * pitch[0], 0.05))
    return mix(honk(0.1, [185, 175]), (0.13, honk(0.19, [147, 125])))


@effect("coin_single")
def coin():
    return mix(0.6 * strike(COIN, 2100, 0.12), (0.055, strike(COIN, 2100, 0.4)), 0.3 * strike(WOOD, 640, 0.04))


@effect("coin_scattered")
def coin_shower():
    return mix(coins(22, 0.65), 0.3 * burst(0.06, 300, 2000))


@effect("gem_single")
def gem():
    return room(mix(*[(0.04 * i, strike(GLASS, note(n), 0.45)) for i, n in enumerate([16, 23, 28])]), 0.25, 0.3)


@effect("cashRegister")
def cash_register():
    return mix(0.7 * strike(WOOD, 380, 0.06), 0.6 * burst(0.04, 1200, 6000), (0.06, 0.5 * strike(PAN, 620, 0.08)),
               (0.14, strike(BELL, 2200, 0.8)), (0.16, 0.35 * coins(7, 0.2)), (0.34, 0.35 * thump(0.08, 240, 120)))


@effect("openLootbox")
def lootbox():
    hinge = full(resonate(pulses(0.26, [70, 210], 0.2), [800, 1500], 9)) * glide(0.26, [0.5, 1, 1, 0])
    fanfare = sum(tone(0.9, note(n) * (1 + 0.004 * wobble(0.9, 6)), 8, 1.4) for n in (-12, -5, 0, 4))
    return room(mix(0.7 * strike(WOOD, 300, 0.1), 0.4 * strike(PAN, 900, 0.07), (0.03, 0.5 * hinge),
                    (0.28, 0.7 * thump(0.16, 320, 90)), (0.28, 0.4 * air(0.5, [1500, 5000], 1.5, [1, 0.6, 0])),
                    (0.29, 0.6 * full(fanfare) * decay(0.9, 0.03) ** 0.6),
                    (0.3, 0.8 * chimes([12, 16, 19, 24, 28, 31], 0.065, 0.7))), 0.35, 0.2)
