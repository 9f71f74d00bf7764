"""The digits of the banners that count a run of pots."""
from families.lettering import lettered


def outputs():
    for digit in range(2, 5):
        yield lettered(f"GameAnimations/liangan2-4/spr_num{digit}", str(digit), "gold-large")
    for digit in range(10):
        yield lettered(f"GameAnimations/liangan5-8/spr_num{digit}", str(digit), "red-large")
