#!/usr/bin/env python3
"""Runs tools/module_graph.py on small made-up trees: a clean one passes, each kind of fault fails naming it."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "module_graph.py")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as handle:
        handle.write(textwrap.dedent(text))


def clean_tree(root):
    """platform_base <- game_low <- game_high <- game_window, with one include along each link."""
    write(root, "src/platform/base/CMakeLists.txt", "arena_module(NAME platform_base)\n")
    write(root, "src/platform/base/Log.h", "#pragma once\n")
    write(root, "src/platform/render/CMakeLists.txt",
          "arena_module(NAME platform_render DEPS platform_base PkgConfig::GL)\n")
    write(root, "src/platform/render/Gl.h", '#pragma once\n#include "platform/base/Log.h"\n')
    write(root, "src/low/CMakeLists.txt", "# the lower module\narena_module(NAME game_low DEPS platform_base)\n")
    write(root, "src/low/Low.h", '#pragma once\n#include "platform/base/Log.h"\n')
    write(root, "src/low/sub/Deep.h", '#pragma once\n#include "low/Low.h"\n')
    write(root, "src/high/CMakeLists.txt", "arena_module(NAME game_high DEPS\n  arena::game_low)\n")
    write(root, "src/high/High.cpp", '#include "low/sub/Deep.h"\n#include "platform/base/Log.h"\n#include <vector>\n')
    write(root, "src/app/window/CMakeLists.txt", "arena_module(NAME game_window DEPS game_high platform_render)\n")
    write(root, "src/app/window/Window.cpp", '#include "high/High.h"\n#include "platform/render/Gl.h"\n')
    write(root, "src/high/High.h", "#pragma once\n")
    write(root, "tests/high/CMakeLists.txt", "arena_test(NAME test_high DEPS arena::game_high)\n")
    write(root, "tests/high/HighTest.cpp", '#include "high/High.h"\n#include "low/Low.h"\n#include "Fixture.h"\n')


class ModuleGraphTest(unittest.TestCase):
    def run_tool(self, change=None, *args):
        with tempfile.TemporaryDirectory() as root:
            clean_tree(root)
            if change:
                change(root)
            result = subprocess.run([sys.executable, TOOL, "--root", root, *args], capture_output=True, text=True,
                                    check=False)
        return result

    def assert_fails_with(self, change, text):
        result = self.run_tool(change)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn(text, result.stderr)

    def test_a_clean_tree_passes_and_prints_its_graph_in_layers(self):
        result = self.run_tool()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("game_high: game_low", result.stdout)
        self.assertLess(result.stdout.index("game_low:"), result.stdout.index("game_high:"))
        layers = self.run_tool(None, "--layers")
        self.assertEqual(layers.returncode, 0, layers.stderr)
        self.assertIn("0: platform_base", layers.stdout)
        self.assertIn("2: game_high", layers.stdout)

    def test_a_cycle_fails(self):
        def cycle(root):
            write(root, "src/low/CMakeLists.txt", "arena_module(NAME game_low DEPS platform_base game_high)\n")
            write(root, "src/low/Back.cpp", '#include "high/High.h"\n')

        self.assert_fails_with(cycle, "cycle among game_high <-> game_low")

    def test_a_cycle_through_a_generator_expression_fails(self):
        def cycle(root):
            write(root, "src/low/CMakeLists.txt",
                  "arena_module(NAME game_low DEPS platform_base $<TARGET_NAME_IF_EXISTS:game_high>)\n")
            write(root, "src/low/Back.cpp", '#include "high/High.h"\n')

        self.assert_fails_with(cycle, "cycle among game_high <-> game_low")

    def test_including_a_module_not_depended_on_fails(self):
        def sideways(root):
            write(root, "src/low/Peek.cpp", '#include "high/High.h"\n')

        self.assert_fails_with(sideways, 'src/low/Peek.cpp includes "high/High.h" of game_high')

    def test_a_test_that_includes_a_module_it_does_not_link_fails(self):
        def test_peeks(root):
            write(root, "tests/high/WindowTest.cpp", '#include "platform/render/Gl.h"\n')

        self.assert_fails_with(test_peeks, "which test_high does not depend on")

    def test_a_dependency_included_nowhere_fails(self):
        def unused(root):
            write(root, "src/high/CMakeLists.txt", "arena_module(NAME game_high DEPS game_low platform_render)\n")

        self.assert_fails_with(unused, "game_high (src/high) lists platform_render but includes nothing of it")

    def test_the_engine_depending_on_the_game_fails(self):
        def engine_knows_game(root):
            write(root, "src/platform/render/CMakeLists.txt",
                  "arena_module(NAME platform_render DEPS platform_base game_low)\n")
            write(root, "src/platform/render/Gl.h", '#pragma once\n#include "low/Low.h"\n')

        self.assert_fails_with(engine_knows_game, "engine code and depends on the game module game_low")

    def test_a_headless_module_reaching_a_window_backend_fails(self):
        def headless_links_gl(root):
            write(root, "src/high/CMakeLists.txt", "arena_module(NAME game_high DEPS game_low platform_render)\n")
            write(root, "src/high/Draw.cpp", '#include "platform/render/Gl.h"\n')

        self.assert_fails_with(headless_links_gl, "game_high (src/high) reaches the window backend platform_render")


if __name__ == "__main__":
    unittest.main()
