"""Writes JSON the way the content files are laid out: a value stays on one line when it fits in
100 columns, otherwise its members go one per line, indented by two spaces."""
import json

WIDTH = 100


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


PACKED = 40  # items of an array this short share lines (track points, positions)


def _packed(items, indent, width):
    lines, line = [], ""
    for item in items:
        if line and indent + len(line) + 2 + len(item) + 1 > width:
            lines.append(line + ",")
            line = ""
        line = line + ", " + item if line else item
    lines.append(line)
    return "\n".join(" " * indent + text for text in lines)


def layout(value, indent=0, prefix="", width=WIDTH):
    """`value` as text starting at column `indent`, after `prefix` (a key) on its first line."""
    one_line = prefix + _inline(value)
    if indent + len(one_line) <= width or not isinstance(value, (dict, list)) or not value:
        return one_line
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        members = [inner + layout(v, indent + 2, json.dumps(k) + ": ", width).lstrip()
                   for k, v in value.items()]
        return prefix + "{\n" + ",\n".join(members) + "\n" + " " * indent + "}"
    items = [_inline(v) for v in value]
    if all(len(item) <= PACKED for item in items):
        return prefix + "[\n" + _packed(items, indent + 2, width) + "\n" + " " * indent + "]"
    members = [inner + layout(v, indent + 2, "", width) for v in value]
    return prefix + "[\n" + ",\n".join(members) + "\n" + " " * indent + "]"


def write(path, value, comment, width=WIDTH):
    """Writes `value` to `path` under a `//` comment (a list of lines)."""
    head = "".join("// " + line + "\n" if line else "//\n" for line in comment)
    with open(path, "w", encoding="utf-8") as out:
        out.write(head + layout(value, width=width) + "\n")
