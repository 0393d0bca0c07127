# SPDX-License-Identifier: GPL-3.0-or-later
# Reverse Script in mawk, the yardstick of bench/against-mawk: every line of the swap table turned
# round, then the lines in reverse order, each with its CR LF, after the "#" header line.
BEGIN {
    RS = "\r\n"
    m = split("n>s|s>n|e>w|w>e|ne>sw|nw>se|se>nw|sw>ne|up>down|down>up|go up>go down|go down>go up", \
              pairs, "|")
    for (k = 1; k <= m; k++) {
        split(pairs[k], side, ">")
        swap["move " side[1]] = "move " side[2]
        if (side[1] !~ /^go/)
            swap["move sneak " side[1]] = "move sneak " side[2]
    }
}
NR == 1 && /^#/ { header = $0; next }
{ line[count++] = ($0 in swap) ? swap[$0] : $0 }
END {
    printf "%s\r\n", header
    for (i = count - 1; i >= 0; i--)
        printf "%s\r\n", line[i]
}
