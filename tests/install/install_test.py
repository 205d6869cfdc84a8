#!/usr/bin/env python3
"""The game installed like a desktop game, and its Debian package.

    install_test.py BUILD_DIR SOURCE_DIR APP_ID VERSION WINDOW_CLASS

Installs (stripped, as the README says) into a temporary prefix, checks that the
program carries no debug information, moves the prefix (the install must not care
where it lives), plays the contest script from there headless and compares its
screenshots with the build folder's game; then packs the Debian package and
checks its file list and version, and runs Debian's checkers on the desktop entry, the
AppStream metadata and the package. Exits 77 (skipped) when a checker is not
installed.
"""
import configparser
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

CHECKERS = {"desktop-file-validate": "desktop-file-utils", "appstreamcli": "appstream",
            "lintian": "lintian", "dpkg-deb": "dpkg", "dpkg-shlibdeps": "dpkg-dev",
            "readelf": "binutils"}

build, source = (pathlib.Path(a).resolve() for a in sys.argv[1:3])
APP_ID, VERSION, WINDOW_CLASS = sys.argv[3:6]  # the CMake lists set them
sys.path.insert(0, str(source / "tests" / "scripts"))
from pictures import check_picture  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def play(program, folder):
    """Plays the contest script with `program` in `folder`; its log."""
    (folder / "data").mkdir(parents=True)
    shutil.copy(source / "tests" / "scripts" / "services.json", folder / "data")
    env = {k: v for k, v in os.environ.items() if k not in ("DRESSUP_ASSETS_DIR", "DRESSUP_DATA_DIR")}
    result = run([str(program), "--headless", "--seed", "3", "--data-dir", str(folder / "data"),
                  "--script", str(source / "tests" / "scripts" / "contest.txt")], cwd=folder, env=env)
    check(result.returncode == 0, f"{program} did not play the script: {result.stderr[-2000:]}")
    return (folder / "data" / "dressup.log").read_text()


def main():
    missing = [f"{tool} ({package})" for tool, package in CHECKERS.items() if not shutil.which(tool)]
    if missing:
        print("skipped: Debian's checkers are not installed: " + ", ".join(missing))
        return 77
    work = pathlib.Path(tempfile.mkdtemp(prefix="dressup-install-"))
    try:
        installed(work)
        packaged(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    return 0


def installed(work):
    result = run(["cmake", "--install", str(build), "--prefix", str(work / "first"), "--strip"])
    check(result.returncode == 0, "cmake --install failed: " + result.stderr)
    program = work / "first" / "bin" / "dressup"
    sections = run(["readelf", "--section-headers", "--wide", str(program)]).stdout
    check(".debug_" not in sections and ".symtab" not in sections,
          "the program installed with --strip keeps its debug information or symbols")
    print(f"installed with --strip: bin/dressup is {program.stat().st_size} bytes")
    prefix = work / "moved" / "usr"
    prefix.parent.mkdir()
    (work / "first").rename(prefix)

    log = play(prefix / "bin" / "dressup", work / "installed")
    check(f"Assets in {prefix}/share/dressup/assets" in log,
          "the installed game did not take the assets installed beside it")
    play(build / "app" / "dressup", work / "built")
    for shot in ("dressing.png", "reward.png"):
        data = (work / "installed" / shot).read_bytes()
        check_picture(f"installed {shot}", data, (1080, 1920))
        check(data == (work / "built" / shot).read_bytes(),
              f"the installed game's {shot} differs from the build folder's")

    desktop = prefix / "share" / "applications" / f"{APP_ID}.desktop"
    metainfo = prefix / "share" / "metainfo" / f"{APP_ID}.metainfo.xml"
    result = run(["desktop-file-validate", str(desktop)])
    check(result.returncode == 0 and not result.stdout.strip(),
          "desktop-file-validate: " + result.stdout + result.stderr)
    result = run(["appstreamcli", "validate", "--no-net", "--pedantic", str(metainfo)])
    check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)
    # The content rating tells parents and software centres of the adverts, the
    # purchases with real money and that nothing of the player is shared.
    rating = ElementTree.parse(metainfo).getroot().find("content_rating")
    declared = {a.get("id"): a.text for a in rating.iter("content_attribute")}
    for key, value in {"money-advertising": "intense", "money-purchasing": "intense",
                       "social-info": "none"}.items():
        check(declared.get(key) == value,
              f"the content rating declares {key} {declared.get(key)!r}, not {value!r}")
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(desktop)
    icon = entry["Desktop Entry"]["Icon"]
    check((prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / f"{icon}.svg").is_file(),
          f"the desktop entry's icon {icon} is not in the hicolor theme")
    # The menu entry starts the program from the PATH.
    command = entry["Desktop Entry"]["Exec"].split()
    check(command[0] == "dressup" and (prefix / "bin" / command[0]).is_file(),
          f"the menu entry runs {command[0]}, which is not the installed program")
    # The task bar matches the window to the entry by the window's class.
    wm_class = entry["Desktop Entry"].get("StartupWMClass")
    check(wm_class == WINDOW_CLASS,
          f"the menu entry's StartupWMClass is {wm_class}, the window's class {WINDOW_CLASS}")


def packaged(work):
    result = run(["cpack", "-G", "DEB", "-B", str(work / "package")], cwd=build)
    check(result.returncode == 0, "cpack -G DEB failed: " + result.stdout[-3000:] + result.stderr)
    packages = list((work / "package").glob("dressup_*.deb"))
    check(len(packages) == 1, f"cpack made {len(packages)} Debian packages")
    if len(packages) != 1:
        return
    deb = packages[0]
    listing = run(["dpkg-deb", "--contents", str(deb)]).stdout.splitlines()
    files = {line.split()[-1].lstrip(".") for line in listing if not line.startswith("d")}
    assets = {"/usr/share/dressup/assets/" + str(p.relative_to(source / "assets"))
              for p in (source / "assets").rglob("*") if p.is_file() and p.name != "README.md"}
    expected = assets | {
        "/usr/bin/dressup",
        f"/usr/share/applications/{APP_ID}.desktop",
        f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
        "/usr/share/doc/dressup/copyright",
        "/usr/share/doc/dressup/changelog.gz",
        "/usr/share/man/man6/dressup.6.gz",
    }
    check(files == expected, "the package's files differ: missing "
          f"{sorted(expected - files)[:10]}, unexpected {sorted(files - expected)[:10]}")
    version = run(["dpkg-deb", "--field", str(deb), "Version"]).stdout.strip()
    check(version == VERSION, f"the package's version is {version}, not {VERSION}")
    fields = run(["dpkg-deb", "--field", str(deb), "Depends"]).stdout
    for needed in ("libsdl2", "fonts-dejavu-core"):
        check(needed in fields, f"the package does not depend on {needed}: {fields}")
    result = run(["lintian", "--display-info", "--tag-display-limit", "0", str(deb)])
    errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
    check(not errors and result.returncode == 0,
          "lintian found errors:\n" + "\n".join(errors) + result.stderr)
    # Built with Debian's hardening flags: lintian finds no function left
    # unfortified and no binding left lazy.
    hardening = [line for line in result.stdout.splitlines() if "hardening-" in line]
    check(not hardening, "lintian misses hardening:\n" + "\n".join(hardening))
    for line in result.stdout.splitlines():
        print("lintian: " + line)


if __name__ == "__main__":
    sys.exit(main())
