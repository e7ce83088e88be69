"""The form layouts, one module per group of forms; tools/gen_ui.py writes them."""
