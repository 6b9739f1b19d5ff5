#!/usr/bin/env python3
"""Writes the scenario first_15_minutes.txt: a new player's first fifteen minutes at five taps
a second.

    python3 tests/scenarios/first_15_minutes.py build/default/purrflux

The player taps the big cat five times a second and, every twenty seconds, shops as a person
would: claims what the trophy badge announces, buys the catnip row the catnip badge
announces, and in the cat shop picks the cat that pays best for its price among those it
can pay, buying ten levels at once when ten are paid for and as many as the balance pays
otherwise. To know what it
sees, the writer replays the script so far through the game (which is deterministic with a
fixed clock, seed and frame time) and reads the labels a player would read. At the end the
script looks at every piece a first session meets: the prices in the list, the x10 and Max
captions, the badges, a video, and the tap amounts.

The scenario (run by the scenario tests) holds the script and every line it prints, and a
later start three hours on that meets the offline window. Its comments count the presses:
the taps on the cat, and the presses in the menus and windows, against the Buy presses
(each a round trip: open the cat window, Buy, close) that the same levels took before x10
and Max.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'first_15_minutes.txt')
CATS = json.load(open(os.path.join(HERE, '..', '..', 'content', 'cats.json')))['cats']
OPTIONS = ['--headless', '--clock', '2027-01-02T10:00:00', '--seed', '7', '--lang', 'English']
TAPS_PER_VISIT = 100  # twenty seconds
VISITS = 45  # fifteen minutes
TAP = ['click BigButton', 'wait 0.1833']  # the click's own frame and the rest of a fifth of a second
# Taps each of achievements 1 to 5 asks for; rows 6 to 29 ask for a cat's level.
TAP_GOALS = [2000, 3000, 5000, 7500, 10000]
LEVEL_GOALS = [(c, 100) for c in range(1, 9)] + [(9, 30), (9, 100), (10, 30), (10, 95), (11, 30), (11, 85),
                                                 (12, 30), (12, 75), (13, 15), (13, 65), (14, 15), (14, 60),
                                                 (15, 15), (15, 55), (16, 15), (16, 50)]


def play(binary, lines):
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile('w', suffix='.txt') as script:
        script.write('\n'.join(lines + ['quit']) + '\n')
        script.flush()
        run = subprocess.run([binary, *OPTIONS, '--data-dir', data, '--script', script.name],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f'the script so far fails:\n{run.stderr}')
        return run.stdout.splitlines()


def amount(text):
    digits = ''.join(ch for ch in text if ch.isdigit())
    return int(digits) if digits else 0


def look(binary, lines):
    """What the player reads now: the balance, each cat's level and price, the two badges."""
    probe = ['print BalanceLabel'] + [f'print ShopList/{i}/Level{i}' for i in range(16)] + \
            [f'print Price{i}' for i in range(16)] + ['shown MenuAchievementsBadge', 'shown MenuCatnipBadge']
    seen = play(binary, lines + probe)[-len(probe):]
    return {'balance': amount(seen[0]), 'levels': [amount(s) for s in seen[1:17]],
            'prices': [amount(s) for s in seen[17:33]],
            'claims': seen[33] == 'shown', 'catnip': seen[34] == 'shown'}


class MenuCats:
    """The cat shop button; every twentieth press also plays a video, which the player watches."""
    presses = 0

    @classmethod
    def press(cls):
        cls.presses += 1
        lines = ['click MenuCats', 'wait 0.7']
        if cls.presses % 20 == 0:
            lines += ['# The twentieth press of the cat shop button: a video, watched to its end.', 'wait 5']
        return lines


def elapsed(lines):
    """Game seconds the lines take: a frame for each press, the waits as written."""
    t = 0.0
    for line in lines:
        word, _, rest = line.partition(' ')
        if word == 'click':
            t += 1 / 60
        elif word == 'wait':
            t += float(rest)
    return t


RATING_PROMPT = 600.0  # seconds after the start


def tapping(lines, taps):
    """Taps at five a second; the rating prompt, when it comes, is answered "not now"."""
    out = []
    now = elapsed(lines)
    for _ in range(taps):
        if now < RATING_PROMPT <= now + 2.2:
            out += ['# Ten minutes in: the rating prompt. Not now.', 'wait 3', 'click RateNo', 'wait 0.5']
            tapping.presses += 1
            now += 3.5
        out += TAP
        now += 0.2
    return out


tapping.presses = 0


def half_even(x):
    whole = int(x)
    rest = x - whole
    return whole + (1 if rest > 0.5 or (rest == 0.5 and whole % 2) else 0)


def spend(balance, price, factor, most):
    """The balance left after buying up to `most` levels from `price` on."""
    for _ in range(most):
        if balance < half_even(price):
            break
        balance -= half_even(price)
        price *= factor
    return balance


def ten_levels_cost(price, factor):
    return sum(price * factor ** k for k in range(10))


def main():
    binary = sys.argv[1]
    lines = ['# A new player: the tutorial first.'] + ['click Tutorial'] * 8
    taps = presses = 0
    claimed = set()
    catnip_bought = 0
    levels_bought = 0
    for visit in range(VISITS):
        lines.append(f'# {visit * 20} s to {visit * 20 + 20} s: tapping.')
        lines += tapping(lines, TAPS_PER_VISIT)
        taps += TAPS_PER_VISIT
        seen = look(binary, lines)
        before = sum(seen['levels'])
        if seen['claims']:
            due = [n for n, goal in enumerate(TAP_GOALS, 1) if taps >= goal]
            due += [n for n, (cat, goal) in enumerate(LEVEL_GOALS, 6) if seen['levels'][cat - 1] >= goal]
            due = [n for n in due if n not in claimed]
            if due:
                lines += ['# The trophy badge: claim.', 'click MenuAchievements', 'wait 0.7']
                lines += [f'click AchievementListContent/{n}' for n in due]
                lines += ['click MenuAchievements', 'wait 0.7']
                presses += 2 + len(due)
                claimed.update(due)
        if seen['catnip'] and catnip_bought < 6:
            catnip_bought += 1
            lines += ['# The catnip badge: buy the next row.', 'click MenuCatnip', 'wait 0.7',
                      f'click CatnipBuy{catnip_bought + 1}', 'click MenuCatnip', 'wait 0.7']
            presses += 3
        # The cat that pays best for its price among those the balance pays a level of: ten
        # levels when ten are paid for, else as many as the balance pays.
        pressable = [i for i in range(16) if i == 0 or seen['levels'][i - 1] > 0]
        balance, prices = seen['balance'], list(seen['prices'])
        chosen = []
        while not chosen:
            affordable = [i for i in pressable if 0 < prices[i] <= balance]
            best = max(affordable, key=lambda i: CATS[i]['dpsCat'] / prices[i], default=None)
            if best is None:
                break
            ten = ten_levels_cost(prices[best], CATS[best]['costMultipler']) <= balance
            balance = spend(balance, prices[best], CATS[best]['costMultipler'], 10 if ten else 1000)
            chosen.append(best)
            if not chosen[1:]:
                lines.append('# Shopping.')
                lines += MenuCats.press()
            lines += [f'click ShopList/{best}', 'wait 0.4', 'print BuyTenButtonDetail', 'print BuyMaxButtonDetail',
                      f'click {"BuyTenButton" if ten else "BuyMaxButton"}', 'wait 0.05', 'click CatClose',
                      'wait 0.4']
            presses += 3
        if not chosen:
            continue
        lines += MenuCats.press()
        presses += 2
        levels_bought += sum(look(binary, lines)['levels']) - before

    lines += ['# Fifteen minutes: what the first session showed.', 'print BalanceLabel', 'print IncomeLabel',
              'print TapPopup1', 'shown MenuAchievementsBadge', 'shown MenuCatnipBadge'] + MenuCats.press() + \
             [f'print Price{i}' for i in range(16)] + \
             [f'print ShopList/{i}/Level{i}' for i in range(16)] + \
             ['click ShopList/0', 'wait 0.4', 'print BuyTenButtonDetail', 'print BuyMaxButtonDetail',
              'click BuyMaxButton', 'print LevelsBoughtPopup1', 'print LevelsBoughtPopup2',
              'print LevelsBoughtPopup3', 'click CatClose', 'wait 0.4', 'click MenuBonus', 'wait 0.7',
              'click PotOfferButton', 'wait 1', 'shown AdOverlay', 'print AdOverlayTitle', 'print AdCountdown',
              'wait 6', 'shown AdOverlay']
    presses += 6 + tapping.presses
    write(binary, lines, taps, presses, levels_bought)
    print(f'{OUT}: {taps} taps, {presses} other presses, {levels_bought} levels')


def write(binary, lines, taps, presses, levels):
    """The scenario: the session's script with what it printed, then a start three hours on."""
    printed = iter(play(binary, lines))
    later = ['wait 1', 'shown OfflineBonusWindow', 'print OfflineAwayLabel']
    with tempfile.TemporaryDirectory() as data:
        for script, clock in ((lines, '2027-01-02T10:00:00'), (later, '2027-01-02T13:30:00')):
            with tempfile.NamedTemporaryFile('w', suffix='.txt') as f:
                f.write('\n'.join(script + ['quit']) + '\n')
                f.flush()
                options = [o if o != '2027-01-02T10:00:00' else clock for o in OPTIONS]
                out = subprocess.run([binary, *options, '--data-dir', data, '--script', f.name],
                                     capture_output=True, text=True).stdout.splitlines()
            if script is later:
                later_printed = iter(out)
    scenario = [
        "# A new player's first fifteen minutes at five taps a second, shopping with x10 and Max",
        '# every twenty seconds (written by first_15_minutes.py beside this file: python3',
        '# tests/scenarios/first_15_minutes.py build/default/purrflux). Then a start three hours on.',
        f'# Presses: {taps} taps on the cat and {presses} presses in the menus and windows; the',
        f'# {levels} cat levels they bought took {levels} round trips of three presses each before',
        '# x10 and Max.',
        'run ' + ' '.join(o for o in OPTIONS if o != '--headless'),
    ]
    tutorial = lines.count('click Tutorial')
    for line in lines:
        if line == 'click Tutorial':
            if tutorial:
                scenario.append(f'> {tutorial}x click Tutorial')
                tutorial = 0
            continue
        scenario.append(line if line.startswith('#') else '> ' + line)
        if line.split(' ')[0] in ('print', 'shown'):
            text = next(printed)
            scenario.append('\\' + text if not text or text[0] in '#>\\' or text.startswith('run') else text)
    scenario += ['', '# Three hours later: the cats worked two of them.',
                 'run ' + ' '.join(o if o != '2027-01-02T10:00:00' else '2027-01-02T13:30:00'
                                   for o in OPTIONS if o != '--headless')]
    for line in later:
        scenario.append('> ' + line)
        if line.split(' ')[0] in ('print', 'shown'):
            scenario.append(next(later_printed))
    open(OUT, 'w').write('\n'.join(scenario) + '\n')


if __name__ == '__main__':
    main()
