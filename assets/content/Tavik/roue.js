{
  "roueDatas": [
    {
      "min": 0,
      "max": 5,
      "roueData": [
        {"bonusName": "keys", "displayBonusName": "2 clés", "percentChance": 18, "amount": 2, "id": -1},
        {"bonusName": "BonusRing", "displayBonusName": "1 bonus", "percentChance": 20, "amount": 1, "id": 0},
        {"bonusName": "nothing", "displayBonusName": "Perdu", "percentChance": 14, "amount": 0, "id": -2},
        {"bonusName": "BonusTime", "displayBonusName": "2 bonus", "percentChance": 12, "amount": 2, "id": 1},
        {"bonusName": "keys", "displayBonusName": "3 clés", "percentChance": 10, "amount": 3, "id": -1},
        {"bonusName": "nothing", "displayBonusName": "Perdu", "percentChance": 12, "amount": 0, "id": -2},
        {"bonusName": "BonusLetter", "displayBonusName": "1 bonus", "percentChance": 10, "amount": 1, "id": 3},
        {"bonusName": "keys", "displayBonusName": "5 clés", "percentChance": 4, "amount": 5, "id": -1}
      ]
    },
    {
      "min": 6,
      "max": 2147483647,
      "roueData": [
        {"bonusName": "keys", "displayBonusName": "2 clés", "percentChance": 16, "amount": 2, "id": -1},
        {"bonusName": "RefillGauge", "displayBonusName": "1 bonus", "percentChance": 16, "amount": 1, "id": 2},
        {"bonusName": "nothing", "displayBonusName": "Perdu", "percentChance": 18, "amount": 0, "id": -2},
        {"bonusName": "BonusClue", "displayBonusName": "2 bonus", "percentChance": 12, "amount": 2, "id": 4},
        {"bonusName": "keys", "displayBonusName": "3 clés", "percentChance": 10, "amount": 3, "id": -1},
        {"bonusName": "nothing", "displayBonusName": "Perdu", "percentChance": 14, "amount": 0, "id": -2},
        {"bonusName": "BonusSyllab", "displayBonusName": "3 bonus", "percentChance": 8, "amount": 3, "id": 5},
        {"bonusName": "keys", "displayBonusName": "5 clés", "percentChance": 6, "amount": 5, "id": -1}
      ]
    }
  ]
}
