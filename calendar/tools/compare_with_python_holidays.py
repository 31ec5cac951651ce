#!/usr/bin/env python3
"""Compares the calendar library's holidays with Debian's python3-holidays, where it knows the country.

Run by hand after changing calendar/NationalHolidays.h (apt-get install python3-holidays):

    calendar/tools/compare_with_python_holidays.py build/test/bin/kvcalendar_dump

Prints, per calendar and year, the dates only the library has ("+") and those only python-holidays
has ("-"), with python-holidays' name for each. The reviewed differences are listed in
python-holidays-review.md beside this script; a difference not explained there is a fault of one side.
"""
import subprocess
import sys
from datetime import date

import holidays

# Calendar number of the library -> the python-holidays class and its arguments.
COUNTRIES = {
    1: ("Austria", {}),
    2: ("Belgium", {}),
    3: ("Denmark", {}),
    4: ("Spain", {}),
    5: ("Finland", {}),
    6: ("France", {}),
    8: ("Germany", {}),
    10: ("Ireland", {}),
    11: ("Iceland", {}),
    12: ("Italy", {}),
    13: ("Netherlands", {}),
    14: ("Norway", {"include_sundays": False}),
    15: ("NorthernIreland", {}),
    16: ("Poland", {}),
    17: ("Switzerland", {}),
    18: ("Scotland", {}),
    19: ("Sweden", {"include_sundays": False}),
    20: ("England", {}),
}
UNKNOWN = {7: "Faroe Islands", 9: "Greenland"}


def library_rows(dump):
    out = subprocess.run([dump], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        calendar, year, *days = line.split()
        yield int(calendar), int(year), {date.fromisoformat(d) for d in days}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print("python-holidays", holidays.__version__)
    for number, name in UNKNOWN.items():
        print(f"calendar {number} ({name}): not known to python-holidays")
    differences = 0
    for calendar, year, ours in library_rows(sys.argv[1]):
        if calendar not in COUNTRIES:
            continue
        cls, kwargs = COUNTRIES[calendar]
        theirs = getattr(holidays, cls)(years=year, **kwargs)
        only_ours = sorted(ours - set(theirs))
        only_theirs = sorted(set(theirs) - ours)
        for d in only_ours:
            print(f"{calendar:2} {cls} {year}: + {d}")
        for d in only_theirs:
            print(f"{calendar:2} {cls} {year}: - {d} {theirs[d]}")
        differences += len(only_ours) + len(only_theirs)
    print(f"{differences} differences")


if __name__ == "__main__":
    main()
