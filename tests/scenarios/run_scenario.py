#!/usr/bin/env python3
r"""Plays player journeys written as text files through the real purrflux program.

    run_scenario.py [--keep] BINARY SCENARIO.txt...

A scenario is a list of runs of the game on one data directory, fresh for each scenario, so
a later run finds what an earlier one saved. Its lines:

    # a comment                  ignored, as are blank lines
    run [NAME=value...] [OPTION...]
                                 starts the next run of the game; the options are purrflux's
                                 own (--clock, --frame-time, --lang, --ads, ...), NAME=value
                                 words set its environment (LANG=de_DE.UTF-8)
    > COMMAND                    a line of the run's script: a command of the game's own
                                 script language (click, wait, print, shown, quit, ...)
    > 250x COMMAND               the same command 250 times
    anything else                a line the run must print, in order; `print NAME` and
                                 `shown NAME` print one line each
    \TEXT                        an expected line that would otherwise read as one of the
                                 above (`\# 1`, `\run`); a lone `\` expects an empty line

Each run is `BINARY --headless --data-dir DIR --script FILE` plus the options of its `run`
line, started in a scratch directory that holds DIR and the scripts (a `screenshot` lands
there; --keep keeps it), with LANG=C.UTF-8 and no other locale variables unless the line
sets them: a first run speaks English. A run passes when it exits with status 0 and
printed exactly the expected lines. A failure names the scenario's line (file:line) with what
was expected and what was printed, and shows the program's standard error; script errors
the game reports are given with the scenario's line numbers too.

Written in Python: the work is reading text, starting a program and comparing its lines,
which Python does in a few lines with no build step (a CMake script would be clumsy at it,
a C++ program longer); python3 comes with the test packages.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

LOCALE_VARIABLES = ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")
REPEAT = re.compile(r"^(\d+)x\s+(\S.*)$")
ENVIRONMENT_WORD = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*=")
# A run that has not ended by then hangs; a scenario takes a few seconds.
RUN_TIMEOUT_SECONDS = 300


class ScenarioError(Exception):
    pass


class Run:
    def __init__(self, line, words):
        self.line = line  # the scenario's `run` line
        self.environment = {}
        self.options = []
        for word in words:
            if not self.options and ENVIRONMENT_WORD.match(word):
                name, value = word.split("=", 1)
                self.environment[name] = value
            else:
                self.options.append(word)
        self.script = []  # (scenario line, command)
        self.expected = []  # (scenario line, text, scenario line of the command before it)


def parse(path):
    runs = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    last_command = None
    for number, raw in enumerate(lines, 1):
        stripped = raw.strip()
        where = f"{path}:{number}"
        if raw.startswith("\\"):
            kind, text = "expect", raw[1:]
        elif not stripped or stripped.startswith("#"):
            continue
        elif stripped == "run" or stripped.startswith("run "):
            runs.append(Run(number, stripped.split()[1:]))
            last_command = None
            continue
        elif stripped.startswith(">"):
            kind, text = "command", stripped[1:].strip()
        else:
            kind, text = "expect", raw
        if not runs:
            raise ScenarioError(f"{where}: a `run` line must come first")
        if kind == "command":
            if not text:
                raise ScenarioError(f"{where}: `>` needs a command")
            count, command = 1, text
            repeat = REPEAT.match(text)
            if repeat:
                count, command = int(repeat.group(1)), repeat.group(2)
                if not 1 <= count <= 1_000_000:
                    raise ScenarioError(f"{where}: repeat from 1 to 1000000 times, not {count}")
            runs[-1].script += [(number, command)] * count
            last_command = (number, text)
        else:
            runs[-1].expected.append((number, text, last_command))
    if not runs:
        raise ScenarioError(f"{path}: no `run` line, so nothing to play")
    return runs


def play(binary, path, run, index, workdir):
    script_path = os.path.join(workdir, f"run{index}.txt")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("".join(command + "\n" for _, command in run.script))
    environment = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    environment["LANG"] = "C.UTF-8"
    environment.update(run.environment)
    command = [binary, "--headless", "--data-dir", os.path.join(workdir, "data"),
               "--script", script_path, *run.options]
    try:
        done = subprocess.run(command, cwd=workdir, env=environment, capture_output=True,
                              timeout=RUN_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return [f"{path}:{run.line}: the run did not end within {RUN_TIMEOUT_SECONDS} s"]
    printed = done.stdout.decode("utf-8", "replace").splitlines()
    # The game names lines of the script it was given; say which scenario line that was.
    def scenario_line(match):
        n = int(match.group(1))
        return f"script {path}:{run.script[n - 1][0]}:" if 0 < n <= len(run.script) else match.group(0)
    errors = re.sub(r"script " + re.escape(script_path) + r":(\d+):", scenario_line,
                    done.stderr.decode("utf-8", "replace"))

    problems = []
    if done.returncode != 0:
        problems.append(f"{path}:{run.line}: the run ended with status {done.returncode}")
    for k, (line, text, after) in enumerate(run.expected):
        came = printed[k] if k < len(printed) else None
        if came == text:
            continue
        context = f" (after `> {after[1]}`, line {after[0]})" if after else ""
        problems.append(f"{path}:{line}: expected{context}\n    {text!r}\n  printed\n    "
                        + (repr(came) if came is not None else "nothing more"))
        break
    else:
        if len(printed) > len(run.expected):
            extra = "\n    ".join(repr(t) for t in printed[len(run.expected):])
            problems.append(f"{path}:{run.line}: the run printed more than expected:\n    {extra}")
    if problems and errors:
        problems.append("standard error of the run:\n" + errors.rstrip())
    return problems


def play_scenario(binary, path, keep):
    runs = parse(path)
    workdir = tempfile.mkdtemp(prefix="purrflux-scenario-")
    try:
        for index, run in enumerate(runs, 1):
            problems = play(binary, path, run, index, workdir)
            if problems:
                return problems
        return []
    finally:
        if keep:
            print(f"{path}: kept its runs in {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)


def main(argv):
    keep = "--keep" in argv
    arguments = [a for a in argv if a != "--keep"]
    if len(arguments) < 2:
        sys.stderr.write(__doc__)
        return 2
    binary, scenarios = os.path.abspath(arguments[0]), arguments[1:]
    failed = 0
    for path in scenarios:
        try:
            problems = play_scenario(binary, path, keep)
        except (OSError, ScenarioError) as e:
            problems = [str(e)]
        if problems:
            failed += 1
            print("\n".join(problems))
            print(f"FAILED {path}")
        else:
            print(f"passed {path}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
