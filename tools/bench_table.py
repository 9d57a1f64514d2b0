#!/usr/bin/env python3
"""Prints the benchmarks of a Google Benchmark JSON file (build/bench.json unless told) as one
table: each figure per item beside its floor, their ratio and the allocations per frame. With
repetitions, the medians are shown."""
import json
import sys


def counter(run, prefix):
    for key, value in run.items():
        if key.startswith(prefix):
            return key[len(prefix):], value
    return None, None


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "build/bench.json"
    with open(path, encoding="utf-8") as f:
        runs = json.load(f)["benchmarks"]
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    rows = medians if medians else [r for r in runs if r.get("run_type") != "aggregate"]
    print(f"{'benchmark':32} {'per':10} {'ns/item':>12} {'floor ns':>12} {'ratio':>8} {'allocs':>8}")
    for r in rows:
        name = r.get("run_name", r["name"])
        item, figure = counter(r, "ns_per_")
        if item is None:
            time = r["real_time"]
            print(f"{name:32} {'iteration':10} {time:>10.4g}{r['time_unit']:>2}")
            continue
        floor = r.get("floor_ns_per_" + item, 0.0)
        allocs = r.get("allocs_per_frame", 0.0)
        print(f"{name:32} {item:10} {figure:12.4g} {floor:12.4g} {r.get('ratio', 0.0):8.3g} "
              f"{allocs:8.3g}")


if __name__ == "__main__":
    main()
