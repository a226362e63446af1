# Sourced by every script that starts Wine: the command lines of Wine's loaders.
# Debian's Wine runs without its preloader, whose job is to reserve the addresses that Windows
# fixes (such as the shared user data page at 0x7ffe0000) before anything else is mapped. Its
# loader is a program at the fixed address 0x7d000000, and with address randomization the kernel
# puts the loader's heap anywhere in the gigabyte after it: about once in two thousand starts, over
# that page. That process dies before it runs ("failed to map the shared user data: c0000018", and
# CreateProcess fails with error 1359 in the program that started it). Without randomization the
# heap starts right after the loader, far below the page; Windows programs' own addresses are
# Wine's to choose either way.
wine64=(setarch "$(uname -m)" -R /usr/lib/wine/wine64)
# The 32-bit loader, which alone runs programs in a prefix made for 32-bit Windows only.
wine32=(setarch "$(uname -m)" -R /usr/lib/wine/wine)
