#!/usr/bin/env python3
"""Writes levels.json, the soak levels, next to this file. Run it after changing a level here.

Together the levels hold every playable mode and every mechanic, first apart and then mixed. A level is a stack of
9 by 9 layers, one character a cell. A dot adds nothing, and in the first layer it is a random animal.
"""
import json
from pathlib import Path

ANIMAL, EMPTY, ENTRANCE, EXIT = 1, 37, 11, 12
ITEMS = {'.': [ANIMAL], '_': [EMPTY], 's': [18], 'S': [20], 'Z': [22], 'o': [13], 'O': [95], 'Q': [96], 'c': [34],
         'i': [8], 'v': [36], 'V': [51], 'b': [33], 'j': [161], 'g': [42], 'G': [44], 'd': [45], 'D': [47],
         'r': [97], 'R': [99], 'F': [210], 'f': [EMPTY]}
SPECIALS = {'-': 7, '|': 8, '*': 9, '@': 10, '%': 11}
COVERS = {'l': [7], 'g': [31], 'b': [32], 'd': [107]}
FLOORS = {'1': [2], '2': [3], '3': [29], '4': [93], '5': [94], 'g': [103], 'h': [160], 'x': [9],
          'd': [111], 'D': [112], 'c': [121], 'C': [123], 'f': [150], 'F': [151]}
FENCES = {'^': [25], 'v': [26], '<': [27], '>': [28], 'u': [170], 'U': [172], 'd': [180], 'D': [181], 'l': [190],
          'r': [200], 'R': [202]}
# A clockwise ring has the corners p, q, d, b, from its top left on.
BELTS = {'^': [130], 'v': [131], '<': [132], '>': [133], 'p': [140], 'q': [141], 'd': [138], 'b': [139]}
PRODUCERS = {'a': [38], 'i': [39], 'r': [40], 'b': [4], '-': [104], '|': [105], '*': [106]}
LAYERS = {'covers': COVERS, 'floors': FLOORS, 'more': FLOORS, 'fences': FENCES, 'belts': BELTS}

OPEN = '......... ' * 9
levels = []


def cells(layer):
    rows = layer.split()
    assert all(len(row) == 9 for row in rows), rows
    return [(r, c, char) for r, row in enumerate(rows) for c, char in enumerate(row)]


def link(start, end, start_type, end_type):
    return start_type << 26 | start[0] << 22 | start[1] << 18 | end[0] << 12 | end[1] << 8 | end_type << 4


def rule(item, steps, kind=1, count=1, most=0):
    return dict(itemID=item, ruleType=kind, thresholdSteps=steps, dropNum=count, maxNum=most)


def level(mode, items=OPEN, producers='aaaaaaaaa', colours=5, moves=20, portals=(), orders=None, sea=None, **keys):
    """Rows of `items` below the ninth are a dig field. A column's producer sits on its top cell."""
    height = len(items.split())
    tiles = [[set() for _ in range(9)] for _ in range(height)]
    animals = [[0] * 9 for _ in range(height)]
    for r, c, char in cells(items):
        if char in SPECIALS:
            tiles[r][c].add(ANIMAL)
            animals[r][c] = 1 << SPECIALS[char] | (0 if char == '@' else 1 << (r + 2 * c) % 3 + 1)
        elif char != '#':
            tiles[r][c].update(ITEMS[char])
    # The floors and roosts speak of the first three colours, so every level has them.
    plain = [(r, c) for r, c, char in cells(items) if char == '.']
    for colour, (r, c) in enumerate(plain[3::5][:3], 1):
        animals[r][c] = 1 << colour
    for name, legend in LAYERS.items():
        for r, c, char in cells(keys.pop(name, '')):
            tiles[r][c].update(legend[char] if char != '.' else [])
    for c, char in enumerate(producers):
        if char != '.':
            next(row[c] for row in tiles if row[c]).update(PRODUCERS[char])
    for (r, c), (exit_r, exit_c) in portals:
        tiles[r][c].add(ENTRANCE)
        tiles[exit_r][exit_c].add(EXIT)

    numbers = [[str(sum(1 << bit for bit in tile)) for tile in row] for row in tiles]
    data = dict(gameModeName=mode, moveLimit=moves, numberOfColours=colours, scoreTargets=[8000, 40000, 90000])
    data.update(keys, tileMap=numbers[:9], specialAnimalMap=animals)
    if height > 9:
        data['digTileMap'] = numbers[9:]
    if portals:
        data['portals'] = [[point[::-1] for point in portal] for portal in portals]
    if orders:
        data['orderList'] = [dict(k=key, v=count) for key, count in orders.items()]
    if sea:
        data['seaAnimalMap'] = [[sea.get((r, c), 0) for c in range(9)] for r in range(9)]
    levels.append(dict(totalLevel=len(levels) + 1, gameData=data))


def rows(first, text):
    """A layer whose rows begin at row `first`."""
    return '......... ' * first + text


def board(first, text):
    return ' '.join((rows(first, text) + ' ' + OPEN).split()[:9])


ROOSTS = ['9_1_3', '9_3_4', '1_10000_3']
EXITS = rows(8, 'xxxxxxxxx')

# 1: every special, and their producers
level('Classicmoves', board(3, '..-|.**.. ..@@.%%.. ..*-.@%.. ..%|.@*..'), producers='a-aa*aa|a')
# 2: against the clock, with add-time animals and balloons
level('Classic', '##.....## #.......# ' + '......... ' * 5 + '#.......# ##.....##', producers='aarararaa', timeLimit=45,
      dropRules=[rule(89, 2, most=2), rule(49, 3, kind=2)])
# 3: ingredients through portals
level('Dropdown', board(3, '....#.... ######### ....#....'), producers='aibaaabia', moves=30, floors=EXITS,
      portals=[((3, c), (5, 8 - c)) for c in range(9) if c != 4], ingredients=3, numIngredientsOnScreen=2,
      ingredientSpawnDensity=3)
# 4: light-up floors under snow, locks and coins
level('Lightup', board(4, 's.S...S.s ..o.Z.O.. ....Q.... .%.....%.'), moves=30,
      covers=rows(2, '.l.....l. ...l.l...'),
      floors=rows(2, '.1.....1. ..12321.. 1.2.4.2.1 ..11511.. ...111...'))
# 5: digging
level('DigMove', '......... ' * 3 + '.%..@..*. ......... ggggggggg gdgGDGgdg GgGgdgGgG ggdgggdgg GGG.D.GGG g.d...d.g', moves=30)
# 6: venom, an octopus and furballs
level('Order', board(5, '..%...@.. ......... v.......v vv..V..vv'), moves=25,
      covers=rows(2, '.g.....b. ....b.... .b.....g.'), orders={'4_3': 12, '4_5': 2, '4_6': 1})
# 7: sea animals, one of each shape
level('seaOrder', board(1, '..*...%.. ....@....'), colours=4, moves=25,
      floors=rows(2, '1..11.... 1........ 11.111... 11.121111 11....121 ......111'),
      sea={(2, 0): 1, (2, 3): 2, (4, 0): 3, (4, 3): 4, (5, 6): 5})
# 8: black balls, crystals and coloured blockers
level('Boss', board(2, '.c..b..c. ..c...c.. b...%...b ..c.@.c..'), producers='araraarar',
      dropRules=[rule(34, 2, count=2, most=8), rule(33, 6, kind=2), rule(91, 5, most=2), rule(92, 5, most=2)],
      orders={'1_1': 40, '2_1': 3, '3_1': 1})
# 9: conveyors, one through a portal, with floors riding on them
level('Lightup', board(1, '...s..... ......... .o....-..'), moves=25, portals=[((7, 8), (7, 0))],
      belts=rows(1, '.p>>>>>q. .^.....v. .^.....v. .b<<<<<d. ......... ......... >>>>>>>>>'),
      floors=rows(1, '.11...11. ......... ......... .22.h.22. ......... ......... 1.1.d.1.1'), covers=rows(4, '..l...g..'))
# 10: transmission links that carry ingredients
level('Dropdown', board(4, '..S...o..'), producers='aaiaiaiaa', moves=30, floors=EXITS, ingredients=3,
      numIngredientsOnScreen=2, ingredientSpawnDensity=2,
      trans=[link((4, 0), (4, 8), 1, 2), link((8, 8), (8, 0), 2, 1), link((1, 1), (3, 1), 3, 3)])
# 11: dye, collect and flip floors
level('Order', board(3, '.%..@..*.'), orders={'1_1': 30, '1_3': 30}, covers=rows(5, '....l....'),
      floors=rows(1, '..d...D.. ......... fF.....Ff Ff.....fF ....c.... ......... ..F.f.F.. cCc...CcC'))
# 12: roosts and dandelions
level('Order', board(2, '..r...R.. .-..@..%. ....o.... c.......s ..R...r..'), moves=25, roosts=ROOSTS,
      covers=rows(3, '.d..d..d. ....d.... d.d.....d'), floors=rows(6, '..F...f..'), orders={'1_1': 70, '1_3': 70})
# 13: fences, honey and coins
level('Order', board(2, '.j..O..j. ....%.... o.j...j.Q'), producers='araaraara', moves=25,
      fences=rows(1, '...v.v... ..r...l.. .D.U.U.D. >...d...< ..R.u.... ...^.^...'), floors=rows(7, '.hh.h.hh.'),
      dropRules=[rule(161, 3, most=4), rule(13, 4), rule(96, 6, kind=2)], orders={'5_3': 8, '4_2': 6})
# 14: gold floors and rafflesias
level('Order', board(2, '.Ff...Ff. .ff.%.ff. ......... ....@.... ...Ff.... ...ff....'), colours=4, moves=25,
      floors=rows(4, '...ggg... ...ggg...'), belts=rows(8, '>>>>>>>>>'), portals=[((8, 8), (8, 0))],
      orders={'4_8': 3, '4_7': 60})
# 15: a cramped board of six colours, which needs reshuffles
level('Classicmoves', '######### ' * 2 + '##.....## ##..s..## ##.....## ##..#..## ##.....## ' + '######### ' * 2,
      producers='..aaaaa..', colours=6, covers=rows(4, '..l...l..'), scoreTargets=[1500, 4000, 9000])
# 16: venom that can run out, and cells that only slides can fill
level('Order', board(2, '..#.#.#.. ......... .###.###. .___.___. ..v...v..'), orders={'4_3': 6})

# 17 to 24: everything at once, in every mode
MIXED = dict(
    covers=rows(1, '......g.. .l..d.... ...b...l. ......... d.....g..'),
    fences=rows(2, '.....r... ......... ......... ......D.. ..>......'),
    belts=rows(3, '...p>q... ...^.v... ...b<d...'),
    more=rows(0, '......... ..F...... ......D.. f..g..... ....g...h .F....... .c......C ....h....'),
    portals=[((6, 0), (1, 8))], trans=[link((7, 2), (7, 6), 1, 1)], roosts=ROOSTS,
    dropRules=[rule(34, 3, most=3), rule(33, 9, kind=2), rule(161, 5, most=2), rule(95, 5, most=3), rule(49, 4),
               rule(91, 7, most=1), rule(92, 7, most=1), rule(89, 3, most=2)])
MIXED_ITEMS = '......... ...%..... ..c.-..@. r....*... ....S..b. .o.|..... ...%...j. Ff..@...v ff.g.d.sV'
ICE = rows(2, '.1.....1. ..11211.. ..1.1.1.. ..11311..')
for mode, keys in [
        ('Classicmoves', {}),
        ('Classic', dict(timeLimit=60)),
        ('Dropdown', dict(floors=rows(6, '.x....... ......... ..xxxxxx.'), ingredients=2, numIngredientsOnScreen=2,
                          ingredientSpawnDensity=2)),
        ('Lightup', dict(floors=ICE)),
        ('DigMove', dict(items=MIXED_ITEMS.replace('S', 'D').replace('r', 'd') + ' ggd...dgg')),
        ('Order', dict(orders={'4_1': 2, '4_2': 3, '4_3': 5, '4_8': 1, '5_3': 3, '2_4': 2, '4_7': 20})),
        ('seaOrder', dict(floors=ICE, sea={(3, 2): 5, (2, 7): 1, (5, 5): 2})),
        ('Boss', dict(colours=4, orders={'1_1': 50, '1_2': 50, '4_7': 40}))]:
    level(mode, **{'items': MIXED_ITEMS, 'producers': 'abrarbbia', **MIXED, **keys})

text = ',\n'.join(json.dumps(record, separators=(',', ':')) for record in levels)
Path(__file__).with_name('levels.json').write_text('[\n' + text + '\n]\n')
