"""The 27 foods, numbered from 1 in the order of the worlds that serve them."""

from pieces import banquet_food, beach_food, office_food, picnic_food
from pieces.resting import wobble

FOODS = [food.inked() for menu in (picnic_food, office_food, beach_food, banquet_food) for food in menu.FOODS]


def draw(atlases):
    for number, food in enumerate(FOODS, 1):
        atlases.main.animation(f"food{number}BlockStandAnim_", wobble(food))
