#!/usr/bin/env python3
"""Expected results of the golden room (GoldenRoomTest.cpp), worked out from the rules of the
frequency, occurrence and row calculation on their own, without the engine.

Writes GoldenRoom.inc beside this script: the rows of the room and, for each model variant, every
non-zero period time and cost of every row (all other values are 0).

    python3 app/calc/tests/golden_room.py
"""

import os

# --- The model ---------------------------------------------------------------------------------
W, M = 52.0, 12.0
D = [250.0, 104.0, 0.0]          # days per year of periods 1-3 (Mon-Fri 50, Sat and Sun 52 each)
PERIOD_DAYS = [5.0, 2.0, 0.0]    # days of the periods in one week of the profile
CODES = [[4, 1, 2], [2, 1, 1], [-1, -1, -1]]  # days, thorough floor, thorough inventory
AREA = 40.0
FACTOR = {3: 150.0}              # object-type factors in percent (100 elsewhere)
SPLIT = {7: 0.05, 8: 0.01, 9: 0.003}          # split values per day
ROUNDS = {7: 0.02, 8: 0.005, 9: 0.5}          # rounds per year, per day
NO_STD_TRIM = {(1, 2), (2, 5)}  # (period, round) without the standard trim
PLAN_TYPE = 3                    # ptPlanType1
RATE = 300.0                     # customer cost per hour

VARIANTS = ["Base", "NoTrimTimes", "NoObjectTimes", "Inactive"]

# --- The rows: id, item type, object type, model floor type, owner id, kind, count, connection,
#     unit time, unit cost, amount, parameter A (0 amount, 1 area), plan type ------------------
OBJ, MET, GRP, GOB = 1, 2, 3, 4
ROWS = [
    # the model floor and four of its slots (kind, count and connection come with the slot)
    ("FLR", OBJ, 2, 1, "", 0, 0, 0, 0, 0, 1, 1, 1),
    ("FN1", MET, 2, 2, "FLR", 19, 0, 1, 2, 0.1, 0, 0, 1),
    ("FT1", MET, 2, 4, "FLR", 14, 0, 1, 3, 0.2, 0, 0, 1),
    ("FTR2", MET, 2, 12, "FLR", 10, 0, 3, 1.5, 0, 0, 0, 1),
    ("FP1", MET, 2, 20, "FLR", 7, 0, 1, 4, 0.5, 0, 0, 1),
    ("FS1", MET, 2, 24, "FLR", 9, 0, 1, 10, 1, 0, 0, 1),
    ("F10", OBJ, 2, 0, "", 13, 1, 3, 5, 0.3, 20, 0, 1),          # daily thorough, connection 3
    ("INV1", OBJ, 1, 0, "", 3, 2, 0, 100, 5, 3, 0, 1),          # weekly, all periods
    ("INV1M1", MET, 1, 0, "INV1", 3, 1, 3, 50, 2, 0, 0, 1),     # weekly, period 2 only
    ("INV2", OBJ, 1, 0, "", 3, 1, 2, 80, 1, 1, 0, 1),           # connection 2: none
    ("INV3", OBJ, 1, 0, "", 2, 3, 0, 10, 0.5, 2, 0, 1),         # three times daily
    ("INV4", OBJ, 1, 0, "", 10, 2, 0, 20, 0.4, 1, 0, 1),        # trim: standard rounds copied
    ("INV5", OBJ, 1, 0, "", 22, 2, 0, 20, 0.4, 1, 0, 1),        # trim 1: nothing copied
    ("INV6", OBJ, 1, 0, "", 1, -500, 0, 1000, 3, 1, 0, 1),      # 0.002 a day: spring
    ("INV7", OBJ, 1, 0, "", 1, 1, 1, 600, 2, 10, 0, 1),         # 1200 cmin: +60 at 300 an hour
    ("INV8", OBJ, 1, 0, "", 1, 1, 1, 0, 5, 10, 0, 1),           # no time: 5 x 0.2 x 10
    ("INV9", OBJ, 1, 0, "", 3, 1, 0, 30, 1, 1, 0, 4),           # plan type 2: nothing
    ("INVA", OBJ, 1, 0, "", 3, 1, 0, 30, 1, 1, 0, 3),           # plan type 1: calculated
    ("INVB", OBJ, 1, 0, "", 13, 2, 0, 8, 0.6, 1, 0, 1),         # daily thorough twice
    ("GRP", GRP, 1, 0, "", 5, 1, 0, 7, 0.2, 3, 0, 1),           # monthly: periodic 1
    ("GRPO1", GOB, 1, 0, "GRP", 3, 3, 1, 15, 1, 2, 0, 1),       # amount 2 x 3
    ("WAL1", OBJ, 3, 0, "", 3, 1, 0, 40, 4, 1, 1, 1),           # by area, factor 150 %
    ("WIN1", OBJ, 6, 0, "", 7, 2, 0, 25, 0.1, 1, 0, 1),         # periodic 1 twice
]


def div(a, b):
    return 0.0 if b == 0 else a / b


def signed(x):
    return 1.0 if x == 0 else (x if x > 0 else -1.0 / x)


def reel(x, code):
    c = CODES[x][code]
    return float(c) if 0 <= c <= 31 else 0.0


def cap(r, v):
    return 1.0 if r > 1 and v == 1 else r


def daily_frequency(k, x):
    v, d = signed(x), sum(D)
    if k == 0:
        return 0.0 if x <= 0 else div(v, d)
    if k in (1, 7, 8, 9):
        return v
    if k in (2, 13, 18):
        return 1.0 if v > 1 else v
    if k == 3:
        return div(v, div(d, W))
    if k in (4, 15, 20):
        return div(v, div(d, W / 2))
    if k in (5, 16, 21):
        return div(v, div(d, M))
    if k == 6:
        return div(v, d)
    if k == 11:
        return min(1.0, v + 1)
    if k in (14, 19):
        return cap(div(v, div(d, W)), v)
    return 0.0


def cleaning_day_factor(t, s, k):
    tho = 1 if t == 2 else 2
    if 1 <= s <= 6:
        x = (s - 1) // 2
        if CODES[x][0] == 0 or CODES[x][tho] == -2:
            return 0.0
    if s not in (1, 3, 5):
        return 1.0
    x = (s - 1) // 2
    days, th = reel(x, 0), reel(x, tho)
    light = days - th
    if k in (2, 10, 11) or 22 <= k <= 29:
        code = CODES[x][0]
        return div(days, PERIOD_DAYS[x]) if (1 <= code <= 31 or -12 <= code <= -3) else 1.0
    if k in (12, 13):
        return div(th, PERIOD_DAYS[x]) if days != 0 else 0.0
    if k in (14, 15, 16):
        return th
    if k in (17, 18):
        return div(light, PERIOD_DAYS[x])
    if k in (19, 20, 21):
        return light
    return 1.0


def raw_occurrences(k, s, x, t, floor_type):
    """(occurrences, extra occurrences) before the factor chain."""
    v = signed(x)
    f = cleaning_day_factor(t, s, k)
    p = (s - 1) // 2 if s in (1, 3, 5) else None
    active = p is not None and PERIOD_DAYS[p] > 0
    incl = p is not None  # every InclDailyFreqs switch is on
    dx = D[p] if p is not None else 0.0
    floor = floor_type != 0
    if k == 0:
        return (div(f * v, dx) if x > 0 and active else 0.0), 0.0
    if k == 1:
        return (div(f * v, PERIOD_DAYS[p]) if p is not None else 0.0), 0.0
    if k in (2, 13, 18):
        e = v - 1 if v > 1 else 0.0
        v = min(v, 1.0)
        if k == 2:
            return (f * v, e * f * v) if incl and active else (0.0, 0.0)
        return (f * v, e) if active and (floor or incl) else (0.0, 0.0)
    if k == 3:
        return (div(f * v, div(dx, W)) if active else 0.0), 0.0
    if k == 5:
        return (div(f * v, div(dx, M)) if active else 0.0), 0.0
    if k in (7, 8, 9):
        return v, 0.0
    if k == 10 or 22 <= k <= 29:
        return 0.0, (f * (x if x > 0 else 1) if active and (floor or incl) else 0.0)
    if k in (14, 19):
        if not active:
            return 0.0, 0.0
        if not floor:
            return cap(div(f * v, div(dx, W)), v), 0.0
        r = v
        if PERIOD_DAYS[p] != f:
            if k == 14 or f <= 0:
                r *= div(W, dx) * f
            else:
                g = cleaning_day_factor(t, s, 14)
                r *= div(max(0.0, div(reel(p, 0), PERIOD_DAYS[p]) * dx - g * W), dx)
        return cap(r, v), 0.0
    raise ValueError("kind %d is not in the golden room" % k)


def occurrences(k, s, x, t, floor_type):
    o, e = raw_occurrences(k, s, x, t, floor_type)
    factor = FACTOR.get(t, 100.0)
    chain = factor / 100 if factor != 100 else 1.0  # the rest of the chain is neutral here
    return o * chain, e * chain, o, e


def trim_round(period, r):
    return 10 + (period - 1) * 7 + r - 2


def amount_of(row, rows_by_id):
    rid, item, t, ft, owner, k, x, c, time, cost, amount, param_a, plan = row
    own = amount * (AREA if param_a == 1 else 1.0)
    if item == MET:
        return amount_of(rows_by_id[owner], rows_by_id)
    if item == GOB:
        return own * amount_of(rows_by_id[owner], rows_by_id)
    return own


def calculate(row, amount, variant):
    rid, item, t, ft, owner, k, x, c, time, cost, _, param_a, plan = row
    times, costs, factors = [0.0] * 31, [0.0] * 31, [0.0] * 31
    if variant == "Inactive":
        return times, costs
    f = float(x)
    if ft == 0:  # the periodic split
        d = daily_frequency(k, f)
        if d > 0:
            for kind in (9, 8, 7):
                if d <= SPLIT[kind]:
                    k, f = kind, div(d, ROUNDS[kind])
                    break
    if k in (7, 8, 9):
        o, e, ro, re = occurrences(k, k, f, t, ft)
        times[k], factors[k] = o, ro
    else:
        for s in (1, 3, 5):
            if k in (13, 18):
                if ft != 0 and c != s:
                    continue
            elif c not in (0, s):
                continue
            o, e, ro, re = occurrences(k, s, f, t, ft)
            if k in (10, 22):
                times[s + 1], factors[s], factors[s + 1] = e, ro, re
            else:
                times[s], factors[s], factors[s + 1] = o, ro, re
                if k in (2, 11, 13, 18):
                    times[s + 1] = e
        if k == 10:
            for period, s in ((1, 1), (2, 3), (3, 5)):
                if c in (0, s):
                    for r in range(2, 9):
                        if (period, r) not in NO_STD_TRIM:
                            times[trim_round(period, r)] = times[s + 1]
                            factors[trim_round(period, r)] = factors[s + 1]
    trims = [2, 4, 6] + list(range(10, 31))
    if variant == "NoTrimTimes":
        for p in trims:
            times[p] = factors[p] = 0.0
    if plan not in (0, 1, PLAN_TYPE):
        times, factors = [0.0] * 31, [0.0] * 31
    for p in range(1, 31):
        times[p] *= time * amount
    for p in range(1, 31):
        costs[p] = cost * factors[p] * amount
        if times[p] != 0:
            costs[p] += RATE / 6000 * times[p]
    if variant == "NoObjectTimes":
        times = [0.0] * 31
    return times, costs


def main():
    rows_by_id = {r[0]: r for r in ROWS}
    out = ["// Generated by golden_room.py from the calculation rules; do not edit.",
           "// clang-format off",
           "static const GoldenRow GoldenRows[] = {"]
    for r in ROWS:
        rid, item, t, ft, owner, k, x, c, time, cost, amount, param_a, plan = r
        out.append('    {"%s", %d, %d, %d, "%s", %d, %d, %d, %r, %r, %r, %d, %d},'
                   % (rid, item, t, ft, owner, k, x, c, float(time), float(cost), float(amount), param_a, plan))
    out.append("};")
    out.append("static const GoldenValue GoldenValues[] = {")
    for v, variant in enumerate(VARIANTS):
        for r in ROWS:
            times, costs = calculate(r, amount_of(r, rows_by_id), variant)
            for p in range(1, 31):
                if times[p] != 0 or costs[p] != 0:
                    out.append('    {%d, "%s", %d, %.17g, %.17g},' % (v, r[0], p, times[p], costs[p]))
    out.append("};")
    out.append("// clang-format on")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "GoldenRoom.inc")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
