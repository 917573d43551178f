{
  "sequences": [
    {
      "numSequence": 0,
      "quizzList": [1, 2, 3, 4, 5, 6],
      "clueList": [1, 2, 3, 4, 5],
      "secretWordCategory": 1,
      "pointsList": {
        "quizzPoints": [100, 100, 100, 100, 100, 100],
        "cluePoints": [150, 150, 150, 150, 150],
        "secretPoints": 300
      },
      "penaltyList": {"penaltiesQuizz": [1, 1, 1, 1, 1, 1], "penaltiesClue": [1, 1, 1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 0
    }
  ],
  "quizzCategories": [
    {
      "id": 1,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [2],
      "rewardId": 1,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 0,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 2,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 2,
      "roundBonusesType": [2],
      "rewardId": 1,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 0,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 3,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 3,
      "roundBonusesType": [4],
      "rewardId": 1,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 0,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 4,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 4,
      "roundBonusesType": [0, 4],
      "rewardId": 1,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 5,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 5,
      "roundBonusesType": [3],
      "rewardId": 1,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 0,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 6,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 6,
      "roundBonusesType": [0, 4, 3],
      "rewardId": 1,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    }
  ],
  "clueCategories": [
    {
      "id": 1,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [5],
      "rewardId": 1,
      "clueHelpRewardId": 1,
      "variationName": "NORMAL",
      "variationParam": 0
    },
    {
      "id": 2,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [2],
      "rewardId": 1,
      "clueHelpRewardId": 1,
      "variationName": "NORMAL",
      "variationParam": 0
    },
    {
      "id": 3,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [4],
      "rewardId": 1,
      "clueHelpRewardId": 1,
      "variationName": "EMPTY_RINGS",
      "variationParam": 1
    },
    {
      "id": 4,
      "roundUseTimer": true,
      "roundTimerMaxValue": 90,
      "roundDifficulty": 1,
      "roundBonusesType": [1, 2],
      "rewardId": 2,
      "clueHelpRewardId": 2,
      "variationName": "NORMAL",
      "variationParam": 0
    },
    {
      "id": 5,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [5, 4],
      "rewardId": 1,
      "clueHelpRewardId": 1,
      "variationName": "MORE_RINGS",
      "variationParam": 1
    }
  ],
  "secretCategories": [
    {
      "id": 1,
      "secretLetterNumber": true,
      "secretBonusLetterNumber": 2,
      "roundDifficulty": 1,
      "rewardId": 3
    }
  ],
  "penalties": [{"id": 1, "quizzRingPoints": 10, "quizzRingTimer": 10, "quizzRingPercent": 10}],
  "rewards": [
    {
      "id": 1,
      "rewardStep": [
        {
          "id": 1,
          "name": "2key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 70,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 40,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 10,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 2,
      "rewardStep": [
        {
          "id": 1,
          "name": "2key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 50,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 25,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 5,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 3,
      "rewardStep": [
        {
          "id": 1,
          "name": "2key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 2,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 4,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 5,
          "secretWordStep": 0
        }
      ]
    }
  ],
  "bonuses": [
    {"id": 0, "name": "BonusRing"},
    {"id": 1, "name": "BonusTime"},
    {"id": 2, "name": "RefillGauge"},
    {"id": 3, "name": "BonusLetter"},
    {"id": 4, "name": "BonusClue"},
    {"id": 5, "name": "BonusSyllab"}
  ],
  "database": {
    "quizzQuestions": [
      {
        "id": 9001,
        "roundAnswer": "TOMATE",
        "roundRings": [
          {"displayOrder": 0, "syllab": "TO"},
          {"displayOrder": 1, "syllab": "MA"},
          {"displayOrder": 2, "syllab": "TE"}
        ],
        "roundTips": "Venue d'Amérique, la tomate est arrivée en Europe au XVIe siècle ; on l'y a longtemps crue toxique.",
        "roundListIndices": ["Quel fruit rouge, souvent pris pour un légume, garnit les salades d'été ?", "On en fait le ketchup et la sauce des pizzas."],
        "difficulty": 1
      },
      {
        "id": 9002,
        "roundAnswer": "TROMPETTE",
        "roundRings": [
          {"displayOrder": 0, "syllab": "TROM"},
          {"displayOrder": 1, "syllab": "PET"},
          {"displayOrder": 2, "syllab": "TE"}
        ],
        "roundTips": "La trompette moderne a trois pistons : en les enfonçant, on allonge le chemin de l'air et la note change.",
        "roundListIndices": ["Quel instrument en cuivre à pistons Louis Armstrong a-t-il rendu célèbre ?", "On en joue en soufflant dans une embouchure, les lèvres serrées."],
        "difficulty": 2
      },
      {
        "id": 9003,
        "roundAnswer": "HIRONDELLE",
        "roundRings": [
          {"displayOrder": 0, "syllab": "HI"},
          {"displayOrder": 1, "syllab": "RON"},
          {"displayOrder": 2, "syllab": "DELLE"}
        ],
        "roundTips": "Chaque automne, les hirondelles de nos régions parcourent des milliers de kilomètres pour passer l'hiver en Afrique.",
        "roundListIndices": ["Quel petit oiseau migrateur annonce, dit-on, le retour des beaux jours ?", "Elle bâtit son nid de boue sous les toits et les poutres des granges."],
        "difficulty": 3
      },
      {
        "id": 9004,
        "roundAnswer": "LUNETTES",
        "roundRings": [
          {"displayOrder": 0, "syllab": "LU"},
          {"displayOrder": 1, "syllab": "NET"},
          {"displayOrder": 2, "syllab": "TES"}
        ],
        "roundTips": "Les premières lunettes de lecture sont apparues en Italie à la fin du XIIIe siècle.",
        "roundListIndices": ["Que pose-t-on sur son nez pour mieux voir ?", "Leurs verres corrigent la vue ou protègent du soleil."],
        "difficulty": 4
      },
      {
        "id": 9005,
        "roundAnswer": "ANANAS",
        "roundRings": [
          {"displayOrder": 0, "syllab": "A"},
          {"displayOrder": 1, "syllab": "NA"},
          {"displayOrder": 2, "syllab": "NAS"}
        ],
        "roundTips": "Un plant d'ananas met environ deux ans à donner son fruit, et n'en porte qu'un à la fois.",
        "roundListIndices": ["Quel fruit tropical porte une couronne de feuilles ?", "Sa peau est couverte d'écailles et sa chair est jaune et sucrée."],
        "difficulty": 5
      },
      {
        "id": 9006,
        "roundAnswer": "PRINTEMPS",
        "roundRings": [{"displayOrder": 0, "syllab": "PRIN"}, {"displayOrder": 1, "syllab": "TEMPS"}],
        "roundTips": "Dans l'hémisphère Nord, le printemps commence à l'équinoxe de mars, vers le 20 : le jour et la nuit y ont presque la même durée.",
        "roundListIndices": ["Quelle saison suit l'hiver et précède l'été ?", "C'est la saison où les bourgeons éclosent et où les hirondelles reviennent."],
        "difficulty": 6
      }
    ],
    "clueQuestions": [
      {
        "id": 9501,
        "roundAnswer": "SOMMET",
        "roundRings": [{"displayOrder": 0, "syllab": "SOM"}, {"displayOrder": 1, "syllab": "MET"}],
        "roundTips": "Le sommet du mont Blanc, à plus de 4 800 mètres, est le plus haut des Alpes.",
        "roundListIndices": ["C'est le point le plus haut d'un relief.", "Les alpinistes plantent parfois un drapeau quand ils l'atteignent."],
        "clueQuestionNumber": 1,
        "secretWordId": 900,
        "roundRingEasy": []
      },
      {
        "id": 9502,
        "roundAnswer": "CHALET",
        "roundRings": [{"displayOrder": 0, "syllab": "CHA"}, {"displayOrder": 1, "syllab": "LET"}],
        "roundTips": "Ses grands toits qui débordent protègent les murs de la neige et de la pluie.",
        "roundListIndices": ["Maison de bois aux larges toits, typique des Alpes.", "On y passe des vacances au coin du feu après une journée de ski."],
        "clueQuestionNumber": 2,
        "secretWordId": 900,
        "roundRingEasy": []
      },
      {
        "id": 9503,
        "roundAnswer": "GLACIER",
        "roundRings": [{"displayOrder": 0, "syllab": "GLA"}, {"displayOrder": 1, "syllab": "CIER"}],
        "roundTips": "Un glacier se forme quand la neige tombée chaque hiver s'entasse et se tasse en glace pendant des années.",
        "roundListIndices": ["Immense masse d'eau gelée qui descend lentement le long d'une vallée.", "Celui d'Aletsch, en Suisse, est le plus long des Alpes."],
        "clueQuestionNumber": 3,
        "secretWordId": 900,
        "roundRingEasy": []
      },
      {
        "id": 9504,
        "roundAnswer": "RANDONNÉE",
        "roundRings": [
          {"displayOrder": 0, "syllab": "RAN"},
          {"displayOrder": 1, "syllab": "DON"},
          {"displayOrder": 2, "syllab": "NÉE"}
        ],
        "roundTips": "En France, les sentiers de grande randonnée sont balisés par deux traits, l'un blanc, l'autre rouge.",
        "roundListIndices": ["Longue promenade à pied sur les sentiers.", "On la prépare avec de bonnes chaussures, une carte et un sac à dos."],
        "clueQuestionNumber": 4,
        "secretWordId": 900,
        "roundRingEasy": []
      },
      {
        "id": 9505,
        "roundAnswer": "TÉLÉSIÈGE",
        "roundRings": [
          {"displayOrder": 0, "syllab": "TÉ"},
          {"displayOrder": 1, "syllab": "LÉ"},
          {"displayOrder": 2, "syllab": "SIÈGE"}
        ],
        "roundTips": "Le premier télésiège a été construit en 1936 aux États-Unis, dans la station de Sun Valley.",
        "roundListIndices": ["Il hisse les skieurs en haut des pistes, assis au-dessus du vide.", "Avant le départ, on baisse devant soi une barre de sécurité."],
        "clueQuestionNumber": 5,
        "secretWordId": 900,
        "roundRingEasy": []
      }
    ],
    "secretQuestions": [{"motSecret": "MONTAGNE", "secretWordId": 900, "difficulty": 1}]
  }
}
