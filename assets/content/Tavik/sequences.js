{
  "sequences": [
    {
      "numSequence": 0,
      "quizzList": [11, 11, 11],
      "clueList": [101, 101, 103],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [100, 100, 100], "cluePoints": [150, 150, 170], "secretPoints": 300},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 1,
      "quizzList": [11, 13, 11],
      "clueList": [101, 105, 101],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [105, 105, 105], "cluePoints": [155, 175, 155], "secretPoints": 320},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 2,
      "quizzList": [11, 11, 13],
      "clueList": [103, 101, 102],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [110, 110, 110], "cluePoints": [180, 160, 160], "secretPoints": 340},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 3,
      "quizzList": [12, 11, 13],
      "clueList": [101, 105, 102],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [115, 115, 115], "cluePoints": [165, 185, 165], "secretPoints": 360},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 4,
      "quizzList": [11, 13, 22, 21],
      "clueList": [103, 102, 105],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [120, 120, 140, 140], "cluePoints": [190, 170, 190], "secretPoints": 380},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 5,
      "quizzList": [12, 11, 23, 21],
      "clueList": [105, 101, 104],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [125, 125, 145, 145], "cluePoints": [195, 175, 195], "secretPoints": 400},
      "penaltyList": {"penaltiesQuizz": [1, 1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 6,
      "quizzList": [11, 12, 21, 23],
      "clueList": [102, 103, 106],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [130, 130, 150, 150], "cluePoints": [180, 200, 200], "secretPoints": 420},
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2], "penaltiesClue": [2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 7,
      "quizzList": [13, 11, 22, 24],
      "clueList": [104, 105, 101],
      "secretWordCategory": 1,
      "pointsList": {"quizzPoints": [135, 135, 155, 155], "cluePoints": [205, 205, 185], "secretPoints": 440},
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2], "penaltiesClue": [2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 8,
      "quizzList": [11, 22, 23, 31, 34],
      "clueList": [101, 106, 103, 102],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [140, 160, 160, 180, 180],
        "cluePoints": [190, 210, 210, 190],
        "secretPoints": 460
      },
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2, 2], "penaltiesClue": [2, 2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 9,
      "quizzList": [12, 21, 24, 33, 31],
      "clueList": [105, 104, 101, 106],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [145, 165, 165, 185, 185],
        "cluePoints": [215, 215, 195, 215],
        "secretPoints": 480
      },
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2, 2], "penaltiesClue": [2, 2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 10,
      "quizzList": [11, 23, 22, 34, 32],
      "clueList": [103, 102, 107, 104],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [150, 170, 170, 190, 190],
        "cluePoints": [220, 200, 220, 220],
        "secretPoints": 500
      },
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2, 2], "penaltiesClue": [2, 2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 11,
      "quizzList": [13, 22, 21, 34, 32],
      "clueList": [106, 101, 105, 104],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [155, 175, 175, 195, 195],
        "cluePoints": [225, 205, 225, 225],
        "secretPoints": 520
      },
      "penaltyList": {"penaltiesQuizz": [2, 2, 2, 2, 2], "penaltiesClue": [2, 2, 2, 2], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 12,
      "quizzList": [21, 24, 32, 33, 31, 42],
      "clueList": [107, 103, 102, 106],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [180, 180, 200, 200, 200, 220],
        "cluePoints": [230, 230, 210, 230],
        "secretPoints": 540
      },
      "penaltyList": {"penaltiesQuizz": [3, 3, 3, 3, 3, 3], "penaltiesClue": [3, 3, 3, 3], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 13,
      "quizzList": [22, 23, 31, 34, 32, 41],
      "clueList": [104, 105, 108, 101],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [185, 185, 205, 205, 205, 225],
        "cluePoints": [235, 235, 235, 215],
        "secretPoints": 560
      },
      "penaltyList": {"penaltiesQuizz": [3, 3, 3, 3, 3, 3], "penaltiesClue": [3, 3, 3, 3], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 14,
      "quizzList": [23, 21, 34, 32, 31, 44],
      "clueList": [102, 107, 103, 106],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [190, 190, 210, 210, 210, 230],
        "cluePoints": [220, 240, 240, 240],
        "secretPoints": 580
      },
      "penaltyList": {"penaltiesQuizz": [3, 3, 3, 3, 3, 3], "penaltiesClue": [3, 3, 3, 3], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 15,
      "quizzList": [21, 22, 34, 33, 32, 44],
      "clueList": [105, 104, 108, 103],
      "secretWordCategory": 2,
      "pointsList": {
        "quizzPoints": [195, 195, 215, 215, 215, 235],
        "cluePoints": [245, 245, 245, 245],
        "secretPoints": 600
      },
      "penaltyList": {"penaltiesQuizz": [3, 3, 3, 3, 3, 3], "penaltiesClue": [3, 3, 3, 3], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 16,
      "quizzList": [22, 31, 34, 33, 42, 44, 41],
      "clueList": [107, 101, 104, 106, 108],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [200, 220, 220, 220, 240, 240, 240],
        "cluePoints": [250, 230, 250, 250, 250],
        "secretPoints": 620
      },
      "penaltyList": {
        "penaltiesQuizz": [3, 3, 3, 3, 3, 3, 3],
        "penaltiesClue": [3, 3, 3, 3, 3],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 17,
      "quizzList": [21, 33, 32, 34, 41, 42, 44],
      "clueList": [103, 108, 105, 102, 107],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [205, 225, 225, 225, 245, 245, 245],
        "cluePoints": [255, 255, 255, 235, 255],
        "secretPoints": 640
      },
      "penaltyList": {
        "penaltiesQuizz": [3, 3, 3, 3, 3, 3, 3],
        "penaltiesClue": [3, 3, 3, 3, 3],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 18,
      "quizzList": [23, 32, 34, 31, 44, 42, 43],
      "clueList": [106, 107, 104, 101, 108],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [210, 230, 230, 230, 250, 250, 250],
        "cluePoints": [260, 260, 260, 240, 260],
        "secretPoints": 660
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 19,
      "quizzList": [22, 34, 31, 33, 42, 44, 41],
      "clueList": [108, 103, 107, 104, 106],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [215, 235, 235, 235, 255, 255, 255],
        "cluePoints": [265, 265, 265, 265, 265],
        "secretPoints": 680
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 20,
      "quizzList": [31, 34, 32, 43, 41, 44, 42, 44],
      "clueList": [107, 104, 101, 108, 106, 103],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [240, 240, 240, 260, 260, 260, 260, 260],
        "cluePoints": [270, 270, 250, 270, 270, 270],
        "secretPoints": 700
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 21,
      "quizzList": [32, 33, 31, 44, 42, 44, 41, 43],
      "clueList": [105, 108, 102, 107, 104, 106],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [245, 245, 245, 265, 265, 265, 265, 265],
        "cluePoints": [275, 275, 255, 275, 275, 275],
        "secretPoints": 720
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 22,
      "quizzList": [34, 31, 33, 42, 44, 42, 41, 44],
      "clueList": [108, 106, 107, 103, 104, 102],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [250, 250, 250, 270, 270, 270, 270, 270],
        "cluePoints": [280, 280, 280, 280, 280, 260],
        "secretPoints": 740
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 23,
      "quizzList": [33, 32, 34, 41, 44, 42, 43, 44],
      "clueList": [107, 108, 104, 106, 108, 107],
      "secretWordCategory": 3,
      "pointsList": {
        "quizzPoints": [255, 255, 255, 275, 275, 275, 275, 275],
        "cluePoints": [285, 285, 285, 285, 285, 285],
        "secretPoints": 760
      },
      "penaltyList": {
        "penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4],
        "penaltiesClue": [4, 4, 4, 4, 4, 4],
        "penaltySecret": 1
      },
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 24,
      "quizzList": [21, 31, 33, 32, 41, 44, 42, 43],
      "clueList": [107, 109, 104, 106, 108, 110],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [260, 260, 260, 260, 280, 280, 280, 280],
        "cluePoints": [290, 290, 290, 290, 290, 290],
        "secretPoints": 780
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 25,
      "quizzList": [22, 32, 34, 33, 42, 45, 43, 44],
      "clueList": [108, 110, 106, 107, 109, 104],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [265, 265, 265, 265, 285, 285, 285, 285],
        "cluePoints": [295, 295, 295, 295, 295, 295],
        "secretPoints": 800
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 26,
      "quizzList": [23, 33, 35, 34, 43, 46, 44, 45],
      "clueList": [109, 104, 107, 110, 106, 108],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [270, 270, 270, 270, 290, 290, 290, 290],
        "cluePoints": [300, 300, 300, 300, 300, 300],
        "secretPoints": 820
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 27,
      "quizzList": [24, 34, 31, 32, 44, 41, 46, 42],
      "clueList": [110, 106, 108, 104, 107, 109],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [275, 275, 275, 275, 295, 295, 295, 295],
        "cluePoints": [305, 305, 305, 305, 305, 305],
        "secretPoints": 840
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 28,
      "quizzList": [21, 35, 32, 33, 45, 42, 41, 43],
      "clueList": [104, 107, 109, 108, 110, 106],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [280, 280, 280, 280, 300, 300, 300, 300],
        "cluePoints": [310, 310, 310, 310, 310, 310],
        "secretPoints": 860
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 29,
      "quizzList": [22, 31, 33, 35, 46, 43, 42, 44],
      "clueList": [106, 108, 110, 109, 104, 107],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [285, 285, 285, 285, 305, 305, 305, 305],
        "cluePoints": [315, 315, 315, 315, 315, 315],
        "secretPoints": 880
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 30,
      "quizzList": [23, 32, 34, 31, 41, 44, 45, 46],
      "clueList": [107, 109, 104, 106, 108, 110],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [290, 290, 290, 290, 310, 310, 310, 310],
        "cluePoints": [320, 320, 320, 320, 320, 320],
        "secretPoints": 900
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 31,
      "quizzList": [24, 33, 35, 32, 42, 45, 46, 41],
      "clueList": [108, 110, 106, 107, 109, 104],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [295, 295, 295, 295, 315, 315, 315, 315],
        "cluePoints": [325, 325, 325, 325, 325, 325],
        "secretPoints": 920
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 32,
      "quizzList": [21, 34, 31, 35, 43, 46, 41, 42],
      "clueList": [109, 104, 107, 110, 106, 108],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [300, 300, 300, 300, 320, 320, 320, 320],
        "cluePoints": [330, 330, 330, 330, 330, 330],
        "secretPoints": 940
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 33,
      "quizzList": [22, 35, 32, 31, 44, 41, 43, 45],
      "clueList": [110, 106, 108, 104, 107, 109],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [305, 305, 305, 305, 325, 325, 325, 325],
        "cluePoints": [335, 335, 335, 335, 335, 335],
        "secretPoints": 960
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 34,
      "quizzList": [23, 31, 33, 34, 45, 42, 44, 46],
      "clueList": [104, 107, 109, 108, 110, 106],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [310, 310, 310, 310, 330, 330, 330, 330],
        "cluePoints": [340, 340, 340, 340, 340, 340],
        "secretPoints": 980
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 35,
      "quizzList": [24, 32, 34, 35, 46, 43, 45, 41],
      "clueList": [106, 108, 110, 109, 104, 107],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [315, 315, 315, 315, 335, 335, 335, 335],
        "cluePoints": [345, 345, 345, 345, 345, 345],
        "secretPoints": 1000
      },
      "penaltyList": {"penaltiesQuizz": [4, 4, 4, 4, 4, 4, 4, 4], "penaltiesClue": [4, 4, 4, 4, 4, 4], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 36,
      "quizzList": [21, 33, 35, 31, 41, 44, 42, 43],
      "clueList": [107, 109, 104, 106, 108, 110],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [320, 320, 320, 320, 340, 340, 340, 340],
        "cluePoints": [350, 350, 350, 350, 350, 350],
        "secretPoints": 1020
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 37,
      "quizzList": [22, 34, 31, 33, 42, 45, 43, 44],
      "clueList": [108, 110, 106, 107, 109, 104],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [325, 325, 325, 325, 345, 345, 345, 345],
        "cluePoints": [355, 355, 355, 355, 355, 355],
        "secretPoints": 1040
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 38,
      "quizzList": [23, 35, 32, 34, 43, 46, 44, 45],
      "clueList": [109, 104, 107, 110, 106, 108],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [330, 330, 330, 330, 350, 350, 350, 350],
        "cluePoints": [360, 360, 360, 360, 360, 360],
        "secretPoints": 1060
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 39,
      "quizzList": [24, 31, 33, 32, 44, 41, 46, 42],
      "clueList": [110, 106, 108, 104, 107, 109],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [335, 335, 335, 335, 355, 355, 355, 355],
        "cluePoints": [365, 365, 365, 365, 365, 365],
        "secretPoints": 1080
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 40,
      "quizzList": [21, 32, 34, 33, 45, 42, 41, 43],
      "clueList": [104, 107, 109, 108, 110, 106],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [340, 340, 340, 340, 360, 360, 360, 360],
        "cluePoints": [370, 370, 370, 370, 370, 370],
        "secretPoints": 1100
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 41,
      "quizzList": [22, 33, 35, 34, 46, 43, 42, 44],
      "clueList": [106, 108, 110, 109, 104, 107],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [345, 345, 345, 345, 365, 365, 365, 365],
        "cluePoints": [375, 375, 375, 375, 375, 375],
        "secretPoints": 1120
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 42,
      "quizzList": [23, 34, 31, 32, 41, 44, 45, 46],
      "clueList": [107, 109, 104, 106, 108, 110],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [350, 350, 350, 350, 370, 370, 370, 370],
        "cluePoints": [380, 380, 380, 380, 380, 380],
        "secretPoints": 1140
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 43,
      "quizzList": [24, 35, 32, 33, 42, 45, 46, 41],
      "clueList": [108, 110, 106, 107, 109, 104],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [355, 355, 355, 355, 375, 375, 375, 375],
        "cluePoints": [385, 385, 385, 385, 385, 385],
        "secretPoints": 1160
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 44,
      "quizzList": [21, 31, 33, 35, 43, 46, 41, 42],
      "clueList": [109, 104, 107, 110, 106, 108],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [360, 360, 360, 360, 380, 380, 380, 380],
        "cluePoints": [390, 390, 390, 390, 390, 390],
        "secretPoints": 1180
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 45,
      "quizzList": [22, 32, 34, 31, 44, 41, 43, 45],
      "clueList": [110, 106, 108, 104, 107, 109],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [365, 365, 365, 365, 385, 385, 385, 385],
        "cluePoints": [395, 395, 395, 395, 395, 395],
        "secretPoints": 1200
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 46,
      "quizzList": [23, 33, 35, 32, 45, 42, 44, 46],
      "clueList": [104, 107, 109, 108, 110, 106],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [370, 370, 370, 370, 390, 390, 390, 390],
        "cluePoints": [400, 400, 400, 400, 400, 400],
        "secretPoints": 1220
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 47,
      "quizzList": [24, 34, 31, 35, 46, 43, 45, 41],
      "clueList": [106, 108, 110, 109, 104, 107],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [375, 375, 375, 375, 395, 395, 395, 395],
        "cluePoints": [405, 405, 405, 405, 405, 405],
        "secretPoints": 1240
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 48,
      "quizzList": [21, 35, 32, 31, 41, 44, 42, 43],
      "clueList": [107, 109, 104, 106, 108, 110],
      "secretWordCategory": 4,
      "pointsList": {
        "quizzPoints": [380, 380, 380, 380, 400, 400, 400, 400],
        "cluePoints": [410, 410, 410, 410, 410, 410],
        "secretPoints": 1260
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 49,
      "quizzList": [22, 32, 34, 33, 42, 44, 43, 45],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [385, 385, 385, 385, 405, 405, 405, 405],
        "cluePoints": [415, 415, 415, 415, 415, 415],
        "secretPoints": 1280
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 50,
      "quizzList": [23, 33, 35, 34, 43, 45, 44, 46],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [390, 390, 390, 390, 410, 410, 410, 410],
        "cluePoints": [420, 420, 420, 420, 420, 420],
        "secretPoints": 1300
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 51,
      "quizzList": [24, 34, 31, 32, 44, 46, 45, 41],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [395, 395, 395, 395, 415, 415, 415, 415],
        "cluePoints": [425, 425, 425, 425, 425, 425],
        "secretPoints": 1320
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 52,
      "quizzList": [21, 35, 32, 33, 45, 41, 42, 43],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [400, 400, 400, 400, 420, 420, 420, 420],
        "cluePoints": [430, 430, 430, 430, 430, 430],
        "secretPoints": 1340
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 53,
      "quizzList": [22, 31, 33, 35, 46, 42, 43, 44],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [405, 405, 405, 405, 425, 425, 425, 425],
        "cluePoints": [435, 435, 435, 435, 435, 435],
        "secretPoints": 1360
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 54,
      "quizzList": [23, 32, 34, 31, 41, 43, 45, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [410, 410, 410, 410, 430, 430, 430, 430],
        "cluePoints": [440, 440, 440, 440, 440, 440],
        "secretPoints": 1380
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 55,
      "quizzList": [24, 33, 35, 32, 42, 44, 46, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [415, 415, 415, 415, 435, 435, 435, 435],
        "cluePoints": [445, 445, 445, 445, 445, 445],
        "secretPoints": 1400
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 56,
      "quizzList": [21, 34, 31, 35, 43, 45, 41, 42],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [420, 420, 420, 420, 440, 440, 440, 440],
        "cluePoints": [450, 450, 450, 450, 450, 450],
        "secretPoints": 1420
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 57,
      "quizzList": [22, 35, 32, 31, 44, 46, 42, 43],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [425, 425, 425, 425, 445, 445, 445, 445],
        "cluePoints": [455, 455, 455, 455, 455, 455],
        "secretPoints": 1440
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 58,
      "quizzList": [23, 31, 33, 34, 45, 41, 44, 46],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [430, 430, 430, 430, 450, 450, 450, 450],
        "cluePoints": [460, 460, 460, 460, 460, 460],
        "secretPoints": 1460
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 59,
      "quizzList": [24, 32, 34, 35, 46, 42, 45, 41],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [435, 435, 435, 435, 455, 455, 455, 455],
        "cluePoints": [465, 465, 465, 465, 465, 465],
        "secretPoints": 1480
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 60,
      "quizzList": [21, 33, 35, 31, 41, 43, 42, 44],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [440, 440, 440, 440, 460, 460, 460, 460],
        "cluePoints": [470, 470, 470, 470, 470, 470],
        "secretPoints": 1500
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 61,
      "quizzList": [22, 34, 31, 33, 42, 44, 43, 45],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [445, 445, 445, 445, 465, 465, 465, 465],
        "cluePoints": [475, 475, 475, 475, 475, 475],
        "secretPoints": 1520
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 62,
      "quizzList": [23, 35, 32, 34, 43, 45, 44, 46],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [450, 450, 450, 450, 470, 470, 470, 470],
        "cluePoints": [480, 480, 480, 480, 480, 480],
        "secretPoints": 1540
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 63,
      "quizzList": [24, 31, 33, 32, 44, 46, 45, 41],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [455, 455, 455, 455, 475, 475, 475, 475],
        "cluePoints": [485, 485, 485, 485, 485, 485],
        "secretPoints": 1560
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 64,
      "quizzList": [21, 32, 34, 33, 45, 41, 42, 43],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [460, 460, 460, 460, 480, 480, 480, 480],
        "cluePoints": [490, 490, 490, 490, 490, 490],
        "secretPoints": 1580
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 65,
      "quizzList": [22, 33, 35, 34, 46, 42, 43, 44],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [465, 465, 465, 465, 485, 485, 485, 485],
        "cluePoints": [495, 495, 495, 495, 495, 495],
        "secretPoints": 1600
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 66,
      "quizzList": [23, 34, 31, 32, 41, 43, 45, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [470, 470, 470, 470, 490, 490, 490, 490],
        "cluePoints": [500, 500, 500, 500, 500, 500],
        "secretPoints": 1620
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 67,
      "quizzList": [24, 35, 32, 33, 42, 44, 46, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [475, 475, 475, 475, 495, 495, 495, 495],
        "cluePoints": [505, 505, 505, 505, 505, 505],
        "secretPoints": 1640
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 68,
      "quizzList": [21, 31, 33, 35, 43, 45, 41, 42],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [480, 480, 480, 480, 500, 500, 500, 500],
        "cluePoints": [510, 510, 510, 510, 510, 510],
        "secretPoints": 1660
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 69,
      "quizzList": [31, 32, 34, 44, 46, 42, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [485, 485, 485, 505, 505, 505, 505, 505],
        "cluePoints": [515, 515, 515, 515, 515, 515],
        "secretPoints": 1680
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 70,
      "quizzList": [32, 33, 35, 45, 41, 44, 46, 42],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [490, 490, 490, 510, 510, 510, 510, 510],
        "cluePoints": [520, 520, 520, 520, 520, 520],
        "secretPoints": 1700
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 71,
      "quizzList": [33, 34, 31, 46, 42, 45, 41, 43],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [495, 495, 495, 515, 515, 515, 515, 515],
        "cluePoints": [525, 525, 525, 525, 525, 525],
        "secretPoints": 1720
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 72,
      "quizzList": [34, 35, 32, 41, 43, 42, 44, 45],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [500, 500, 500, 520, 520, 520, 520, 520],
        "cluePoints": [530, 530, 530, 530, 530, 530],
        "secretPoints": 1740
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 73,
      "quizzList": [35, 31, 33, 42, 44, 43, 45, 46],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [505, 505, 505, 525, 525, 525, 525, 525],
        "cluePoints": [535, 535, 535, 535, 535, 535],
        "secretPoints": 1760
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 74,
      "quizzList": [31, 32, 34, 43, 45, 41, 46, 42, 44],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [510, 510, 510, 530, 530, 530, 530, 530, 530],
        "cluePoints": [540, 540, 540, 540, 540, 540],
        "secretPoints": 1780
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 75,
      "quizzList": [32, 33, 35, 44, 46, 42, 41, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [515, 515, 515, 535, 535, 535, 535, 535, 535],
        "cluePoints": [545, 545, 545, 545, 545, 545],
        "secretPoints": 1800
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 76,
      "quizzList": [33, 34, 31, 45, 41, 43, 44, 46, 42],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [520, 520, 520, 540, 540, 540, 540, 540, 540],
        "cluePoints": [550, 550, 550, 550, 550, 550],
        "secretPoints": 1820
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 77,
      "quizzList": [34, 35, 32, 46, 42, 44, 45, 41, 43],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [525, 525, 525, 545, 545, 545, 545, 545, 545],
        "cluePoints": [555, 555, 555, 555, 555, 555],
        "secretPoints": 1840
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 78,
      "quizzList": [35, 31, 33, 41, 43, 45, 42, 44, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [530, 530, 530, 550, 550, 550, 550, 550, 550],
        "cluePoints": [560, 560, 560, 560, 560, 560],
        "secretPoints": 1860
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 79,
      "quizzList": [31, 32, 34, 42, 44, 46, 43, 45, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [535, 535, 535, 555, 555, 555, 555, 555, 555],
        "cluePoints": [565, 565, 565, 565, 565, 565],
        "secretPoints": 1880
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 80,
      "quizzList": [32, 33, 35, 43, 45, 41, 46, 42, 44],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [540, 540, 540, 560, 560, 560, 560, 560, 560],
        "cluePoints": [570, 570, 570, 570, 570, 570],
        "secretPoints": 1900
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 81,
      "quizzList": [33, 34, 31, 44, 46, 42, 41, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [545, 545, 545, 565, 565, 565, 565, 565, 565],
        "cluePoints": [575, 575, 575, 575, 575, 575],
        "secretPoints": 1920
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 82,
      "quizzList": [34, 35, 32, 45, 41, 43, 44, 46, 42],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [550, 550, 550, 570, 570, 570, 570, 570, 570],
        "cluePoints": [580, 580, 580, 580, 580, 580],
        "secretPoints": 1940
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 83,
      "quizzList": [35, 31, 33, 46, 42, 44, 45, 41, 43],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [555, 555, 555, 575, 575, 575, 575, 575, 575],
        "cluePoints": [585, 585, 585, 585, 585, 585],
        "secretPoints": 1960
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 84,
      "quizzList": [31, 32, 34, 41, 43, 45, 42, 44, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [560, 560, 560, 580, 580, 580, 580, 580, 580],
        "cluePoints": [590, 590, 590, 590, 590, 590],
        "secretPoints": 1980
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 85,
      "quizzList": [32, 33, 35, 42, 44, 46, 43, 45, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [565, 565, 565, 585, 585, 585, 585, 585, 585],
        "cluePoints": [595, 595, 595, 595, 595, 595],
        "secretPoints": 2000
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 86,
      "quizzList": [33, 34, 31, 43, 45, 41, 46, 42, 44],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [570, 570, 570, 590, 590, 590, 590, 590, 590],
        "cluePoints": [600, 600, 600, 600, 600, 600],
        "secretPoints": 2020
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 87,
      "quizzList": [34, 35, 32, 44, 46, 42, 41, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [575, 575, 575, 595, 595, 595, 595, 595, 595],
        "cluePoints": [605, 605, 605, 605, 605, 605],
        "secretPoints": 2040
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 88,
      "quizzList": [35, 31, 33, 45, 41, 43, 44, 46, 42],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [580, 580, 580, 600, 600, 600, 600, 600, 600],
        "cluePoints": [610, 610, 610, 610, 610, 610],
        "secretPoints": 2060
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 89,
      "quizzList": [31, 32, 34, 46, 42, 44, 45, 41, 43],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [585, 585, 585, 605, 605, 605, 605, 605, 605],
        "cluePoints": [615, 615, 615, 615, 615, 615],
        "secretPoints": 2080
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 90,
      "quizzList": [32, 33, 35, 41, 43, 45, 42, 44, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [590, 590, 590, 610, 610, 610, 610, 610, 610],
        "cluePoints": [620, 620, 620, 620, 620, 620],
        "secretPoints": 2100
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 91,
      "quizzList": [33, 34, 31, 42, 44, 46, 43, 45, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [595, 595, 595, 615, 615, 615, 615, 615, 615],
        "cluePoints": [625, 625, 625, 625, 625, 625],
        "secretPoints": 2120
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 92,
      "quizzList": [34, 35, 32, 43, 45, 41, 46, 42, 44],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [600, 600, 600, 620, 620, 620, 620, 620, 620],
        "cluePoints": [630, 630, 630, 630, 630, 630],
        "secretPoints": 2140
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 93,
      "quizzList": [35, 31, 33, 44, 46, 42, 41, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [605, 605, 605, 625, 625, 625, 625, 625, 625],
        "cluePoints": [635, 635, 635, 635, 635, 635],
        "secretPoints": 2160
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 94,
      "quizzList": [31, 32, 34, 45, 41, 43, 44, 46, 42],
      "clueList": [104, 106, 108, 110, 107, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [610, 610, 610, 630, 630, 630, 630, 630, 630],
        "cluePoints": [640, 640, 640, 640, 640, 640],
        "secretPoints": 2180
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 95,
      "quizzList": [32, 33, 35, 46, 42, 44, 45, 41, 43],
      "clueList": [106, 107, 109, 104, 110, 108],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [615, 615, 615, 635, 635, 635, 635, 635, 635],
        "cluePoints": [645, 645, 645, 645, 645, 645],
        "secretPoints": 2200
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 96,
      "quizzList": [33, 34, 31, 41, 43, 45, 42, 44, 46],
      "clueList": [107, 108, 110, 106, 104, 109],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [620, 620, 620, 640, 640, 640, 640, 640, 640],
        "cluePoints": [650, 650, 650, 650, 650, 650],
        "secretPoints": 2220
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 97,
      "quizzList": [34, 35, 32, 42, 44, 46, 43, 45, 41],
      "clueList": [108, 109, 104, 107, 110, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [625, 625, 625, 645, 645, 645, 645, 645, 645],
        "cluePoints": [655, 655, 655, 655, 655, 655],
        "secretPoints": 2240
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 98,
      "quizzList": [35, 31, 33, 43, 45, 41, 46, 42, 44],
      "clueList": [109, 110, 106, 108, 104, 107],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [630, 630, 630, 650, 650, 650, 650, 650, 650],
        "cluePoints": [660, 660, 660, 660, 660, 660],
        "secretPoints": 2260
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    },
    {
      "numSequence": 99,
      "quizzList": [31, 32, 34, 44, 46, 42, 41, 43, 45],
      "clueList": [110, 104, 107, 109, 108, 106],
      "secretWordCategory": 5,
      "pointsList": {
        "quizzPoints": [635, 635, 635, 655, 655, 655, 655, 655, 655],
        "cluePoints": [665, 665, 665, 665, 665, 665],
        "secretPoints": 2280
      },
      "penaltyList": {"penaltiesQuizz": [5, 5, 5, 5, 5, 5, 5, 5, 5], "penaltiesClue": [5, 5, 5, 5, 5, 5], "penaltySecret": 1},
      "nbSequenceRewards": 3
    }
  ],
  "quizzCategories": [
    {
      "id": 11,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [0, 4, 3],
      "rewardId": 1,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 12,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [3, 4],
      "rewardId": 1,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 13,
      "roundUseTimer": true,
      "roundTimerMaxValue": 100,
      "roundDifficulty": 1,
      "roundBonusesType": [1, 0],
      "rewardId": 4,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 2
    },
    {
      "id": 14,
      "roundUseTimer": true,
      "roundTimerMaxValue": 100,
      "roundDifficulty": 1,
      "roundBonusesType": [1, 3],
      "rewardId": 4,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 2
    },
    {
      "id": 21,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 2,
      "roundBonusesType": [0, 4],
      "rewardId": 2,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 22,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 2,
      "roundBonusesType": [3, 4, 2],
      "rewardId": 2,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 23,
      "roundUseTimer": true,
      "roundTimerMaxValue": 90,
      "roundDifficulty": 2,
      "roundBonusesType": [1, 0, 4],
      "rewardId": 5,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 2
    },
    {
      "id": 24,
      "roundUseTimer": true,
      "roundTimerMaxValue": 90,
      "roundDifficulty": 2,
      "roundBonusesType": [1, 3],
      "rewardId": 5,
      "quizzAvailableRingBegin": 2,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 2,
      "quizzBonusTimerAddNumber": 2
    },
    {
      "id": 31,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 3,
      "roundBonusesType": [4, 2],
      "rewardId": 2,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 32,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 3,
      "roundBonusesType": [3, 0],
      "rewardId": 2,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 33,
      "roundUseTimer": true,
      "roundTimerMaxValue": 75,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 4],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 34,
      "roundUseTimer": true,
      "roundTimerMaxValue": 75,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 2, 3],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 2,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 41,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 4,
      "roundBonusesType": [4],
      "rewardId": 3,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 42,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 4,
      "roundBonusesType": [3, 2],
      "rewardId": 3,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 0
    },
    {
      "id": 43,
      "roundUseTimer": true,
      "roundTimerMaxValue": 60,
      "roundDifficulty": 4,
      "roundBonusesType": [1],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": true,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 44,
      "roundUseTimer": true,
      "roundTimerMaxValue": 60,
      "roundDifficulty": 4,
      "roundBonusesType": [1, 4, 0],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 35,
      "roundUseTimer": true,
      "roundTimerMaxValue": 65,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 4],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 45,
      "roundUseTimer": true,
      "roundTimerMaxValue": 50,
      "roundDifficulty": 4,
      "roundBonusesType": [1, 3],
      "rewardId": 6,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 1,
      "quizzBonusTimerAddNumber": 1
    },
    {
      "id": 46,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 4,
      "roundBonusesType": [3],
      "rewardId": 3,
      "quizzAvailableRingBegin": 1,
      "quizzLetterNumber": false,
      "quizzRingHelp": 1,
      "quizzBonusRingAddNumber": 0,
      "quizzBonusTimerAddNumber": 0
    }
  ],
  "clueCategories": [
    {
      "id": 101,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [4, 5],
      "rewardId": 1,
      "clueHelpRewardId": 1,
      "variationName": "NORMAL",
      "variationParam": 0
    },
    {
      "id": 102,
      "roundUseTimer": true,
      "roundTimerMaxValue": 90,
      "roundDifficulty": 1,
      "roundBonusesType": [1, 5],
      "rewardId": 4,
      "clueHelpRewardId": 4,
      "variationName": "NORMAL",
      "variationParam": 0
    },
    {
      "id": 103,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [5, 4],
      "rewardId": 2,
      "clueHelpRewardId": 2,
      "variationName": "EMPTY_RINGS",
      "variationParam": 1
    },
    {
      "id": 104,
      "roundUseTimer": true,
      "roundTimerMaxValue": 80,
      "roundDifficulty": 2,
      "roundBonusesType": [1, 5, 4],
      "rewardId": 5,
      "clueHelpRewardId": 5,
      "variationName": "EMPTY_RINGS",
      "variationParam": 1
    },
    {
      "id": 105,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 1,
      "roundBonusesType": [5, 2],
      "rewardId": 2,
      "clueHelpRewardId": 2,
      "variationName": "MORE_RINGS",
      "variationParam": 1
    },
    {
      "id": 106,
      "roundUseTimer": true,
      "roundTimerMaxValue": 80,
      "roundDifficulty": 2,
      "roundBonusesType": [1, 5],
      "rewardId": 5,
      "clueHelpRewardId": 5,
      "variationName": "MORE_RINGS",
      "variationParam": 1
    },
    {
      "id": 107,
      "roundUseTimer": false,
      "roundTimerMaxValue": 0,
      "roundDifficulty": 3,
      "roundBonusesType": [5, 4, 2],
      "rewardId": 3,
      "clueHelpRewardId": 3,
      "variationName": "MORE_RINGS",
      "variationParam": 2
    },
    {
      "id": 108,
      "roundUseTimer": true,
      "roundTimerMaxValue": 70,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 5, 4],
      "rewardId": 6,
      "clueHelpRewardId": 6,
      "variationName": "MORE_RINGS",
      "variationParam": 2
    },
    {
      "id": 109,
      "roundUseTimer": true,
      "roundTimerMaxValue": 60,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 5],
      "rewardId": 6,
      "clueHelpRewardId": 6,
      "variationName": "EMPTY_RINGS",
      "variationParam": 1
    },
    {
      "id": 110,
      "roundUseTimer": true,
      "roundTimerMaxValue": 55,
      "roundDifficulty": 3,
      "roundBonusesType": [1, 5, 4],
      "rewardId": 6,
      "clueHelpRewardId": 6,
      "variationName": "MORE_RINGS",
      "variationParam": 2
    }
  ],
  "secretCategories": [
    {
      "id": 1,
      "secretLetterNumber": true,
      "secretBonusLetterNumber": 2,
      "roundDifficulty": 1,
      "rewardId": 11
    },
    {
      "id": 2,
      "secretLetterNumber": true,
      "secretBonusLetterNumber": 3,
      "roundDifficulty": 2,
      "rewardId": 12
    },
    {
      "id": 3,
      "secretLetterNumber": false,
      "secretBonusLetterNumber": 4,
      "roundDifficulty": 3,
      "rewardId": 13
    },
    {
      "id": 4,
      "secretLetterNumber": false,
      "secretBonusLetterNumber": 4,
      "roundDifficulty": 4,
      "rewardId": 13
    },
    {
      "id": 5,
      "secretLetterNumber": false,
      "secretBonusLetterNumber": 5,
      "roundDifficulty": 5,
      "rewardId": 13
    }
  ],
  "penalties": [
    {
      "id": 1,
      "quizzRingPoints": 10,
      "quizzRingTimer": 10,
      "quizzRingPercent": 10
    },
    {
      "id": 2,
      "quizzRingPoints": 15,
      "quizzRingTimer": 15,
      "quizzRingPercent": 15
    },
    {
      "id": 3,
      "quizzRingPoints": 20,
      "quizzRingTimer": 20,
      "quizzRingPercent": 20
    },
    {
      "id": 4,
      "quizzRingPoints": 25,
      "quizzRingTimer": 25,
      "quizzRingPercent": 25
    },
    {
      "id": 5,
      "quizzRingPoints": 30,
      "quizzRingTimer": 30,
      "quizzRingPercent": 30
    }
  ],
  "rewards": [
    {
      "id": 1,
      "rewardStep": [
        {
          "id": 1,
          "name": "2key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 90,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 60,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 30,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 2,
      "rewardStep": [
        {
          "id": 1,
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 90,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 55,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 25,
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
          "percentStep": 95,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 70,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 40,
          "secretWordStep": 0
        },
        {
          "id": 4,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 10,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 4,
      "rewardStep": [
        {
          "id": 1,
          "name": "2key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 60,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 35,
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
      "id": 5,
      "rewardStep": [
        {
          "id": 1,
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 55,
          "secretWordStep": 0
        },
        {
          "id": 2,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 30,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 6,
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
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 45,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 20,
          "secretWordStep": 0
        },
        {
          "id": 4,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 5,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 11,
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
          "percentStep": 3,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 12,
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
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 3,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 4,
          "secretWordStep": 0
        }
      ]
    },
    {
      "id": 13,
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
          "name": "bonus",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 3,
          "secretWordStep": 0
        },
        {
          "id": 3,
          "name": "1key",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 4,
          "secretWordStep": 0
        },
        {
          "id": 4,
          "name": "1life",
          "timerStep": 0,
          "pointStep": 0,
          "percentStep": 6,
          "secretWordStep": 0
        }
      ]
    }
  ],
  "bonuses": [
    {
      "id": 0,
      "name": "BonusRing"
    },
    {
      "id": 1,
      "name": "BonusTime"
    },
    {
      "id": 2,
      "name": "RefillGauge"
    },
    {
      "id": 3,
      "name": "BonusLetter"
    },
    {
      "id": 4,
      "name": "BonusClue"
    },
    {
      "id": 5,
      "name": "BonusSyllab"
    }
  ]
}
