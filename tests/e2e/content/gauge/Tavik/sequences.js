{
  "sequences": [
    {"numSequence": 0, "quizzList": [91, 11, 11], "clueList": [101, 101, 103], "secretWordCategory": 1, "pointsList": {"quizzPoints": [100, 100, 100], "cluePoints": [150, 150, 170], "secretPoints": 300}, "penaltyList": {"penaltiesQuizz": [9, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1}, "nbSequenceRewards": 3},
    {"numSequence": 1, "quizzList": [11, 13, 11], "clueList": [101, 105, 101], "secretWordCategory": 1, "pointsList": {"quizzPoints": [105, 105, 105], "cluePoints": [155, 175, 155], "secretPoints": 320}, "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1}, "nbSequenceRewards": 3},
    {"numSequence": 2, "quizzList": [11, 11, 13], "clueList": [103, 101, 102], "secretWordCategory": 1, "pointsList": {"quizzPoints": [110, 110, 110], "cluePoints": [180, 160, 160], "secretPoints": 340}, "penaltyList": {"penaltiesQuizz": [1, 1, 1], "penaltiesClue": [1, 1, 1], "penaltySecret": 1}, "nbSequenceRewards": 3}
  ],
  "quizzCategories": [
    {"id": 11, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [0, 4, 3], "rewardId": 1, "quizzAvailableRingBegin": 2, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 0},
    {"id": 12, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [3, 4], "rewardId": 1, "quizzAvailableRingBegin": 2, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 0},
    {"id": 13, "roundUseTimer": true, "roundTimerMaxValue": 100, "roundDifficulty": 1, "roundBonusesType": [1, 0], "rewardId": 4, "quizzAvailableRingBegin": 2, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 2},
    {"id": 14, "roundUseTimer": true, "roundTimerMaxValue": 100, "roundDifficulty": 1, "roundBonusesType": [1, 3], "rewardId": 4, "quizzAvailableRingBegin": 2, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 2},
    {"id": 21, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 2, "roundBonusesType": [0, 4], "rewardId": 2, "quizzAvailableRingBegin": 2, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 0},
    {"id": 22, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 2, "roundBonusesType": [3, 4, 2], "rewardId": 2, "quizzAvailableRingBegin": 2, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 0},
    {"id": 23, "roundUseTimer": true, "roundTimerMaxValue": 90, "roundDifficulty": 2, "roundBonusesType": [1, 0, 4], "rewardId": 5, "quizzAvailableRingBegin": 2, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 2},
    {"id": 24, "roundUseTimer": true, "roundTimerMaxValue": 90, "roundDifficulty": 2, "roundBonusesType": [1, 3], "rewardId": 5, "quizzAvailableRingBegin": 2, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 2},
    {"id": 31, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 3, "roundBonusesType": [4, 2], "rewardId": 2, "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 0},
    {"id": 32, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 3, "roundBonusesType": [3, 0], "rewardId": 2, "quizzAvailableRingBegin": 1, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 0},
    {"id": 33, "roundUseTimer": true, "roundTimerMaxValue": 75, "roundDifficulty": 3, "roundBonusesType": [1, 4], "rewardId": 6, "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 1},
    {"id": 34, "roundUseTimer": true, "roundTimerMaxValue": 75, "roundDifficulty": 3, "roundBonusesType": [1, 2, 3], "rewardId": 6, "quizzAvailableRingBegin": 1, "quizzLetterNumber": false, "quizzRingHelp": 2, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 1},
    {"id": 41, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 4, "roundBonusesType": [4], "rewardId": 3, "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 1, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 0},
    {"id": 42, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 4, "roundBonusesType": [3, 2], "rewardId": 3, "quizzAvailableRingBegin": 1, "quizzLetterNumber": false, "quizzRingHelp": 1, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 0},
    {"id": 43, "roundUseTimer": true, "roundTimerMaxValue": 60, "roundDifficulty": 4, "roundBonusesType": [1], "rewardId": 6, "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 1, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 1},
    {"id": 44, "roundUseTimer": true, "roundTimerMaxValue": 60, "roundDifficulty": 4, "roundBonusesType": [1, 4, 0], "rewardId": 6, "quizzAvailableRingBegin": 1, "quizzLetterNumber": false, "quizzRingHelp": 1, "quizzBonusRingAddNumber": 1, "quizzBonusTimerAddNumber": 1},
    {"id": 91, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [0, 4, 3], "rewardId": 1, "quizzAvailableRingBegin": 1, "quizzLetterNumber": true, "quizzRingHelp": 3, "quizzBonusRingAddNumber": 2, "quizzBonusTimerAddNumber": 0}
  ],
  "clueCategories": [
    {"id": 101, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [4, 5], "rewardId": 1, "clueHelpRewardId": 1, "variationName": "NORMAL", "variationParam": 0},
    {"id": 102, "roundUseTimer": true, "roundTimerMaxValue": 90, "roundDifficulty": 1, "roundBonusesType": [1, 5], "rewardId": 4, "clueHelpRewardId": 4, "variationName": "NORMAL", "variationParam": 0},
    {"id": 103, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [5, 4], "rewardId": 2, "clueHelpRewardId": 2, "variationName": "EMPTY_RINGS", "variationParam": 1},
    {"id": 104, "roundUseTimer": true, "roundTimerMaxValue": 80, "roundDifficulty": 2, "roundBonusesType": [1, 5, 4], "rewardId": 5, "clueHelpRewardId": 5, "variationName": "EMPTY_RINGS", "variationParam": 1},
    {"id": 105, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 1, "roundBonusesType": [5, 2], "rewardId": 2, "clueHelpRewardId": 2, "variationName": "MORE_RINGS", "variationParam": 1},
    {"id": 106, "roundUseTimer": true, "roundTimerMaxValue": 80, "roundDifficulty": 2, "roundBonusesType": [1, 5], "rewardId": 5, "clueHelpRewardId": 5, "variationName": "MORE_RINGS", "variationParam": 1},
    {"id": 107, "roundUseTimer": false, "roundTimerMaxValue": 0, "roundDifficulty": 3, "roundBonusesType": [5, 4, 2], "rewardId": 3, "clueHelpRewardId": 3, "variationName": "MORE_RINGS", "variationParam": 2},
    {"id": 108, "roundUseTimer": true, "roundTimerMaxValue": 70, "roundDifficulty": 3, "roundBonusesType": [1, 5, 4], "rewardId": 6, "clueHelpRewardId": 6, "variationName": "MORE_RINGS", "variationParam": 2}
  ],
  "secretCategories": [
    {"id": 1, "secretLetterNumber": true, "secretBonusLetterNumber": 2, "roundDifficulty": 1, "rewardId": 11},
    {"id": 2, "secretLetterNumber": true, "secretBonusLetterNumber": 3, "roundDifficulty": 2, "rewardId": 12},
    {"id": 3, "secretLetterNumber": false, "secretBonusLetterNumber": 4, "roundDifficulty": 3, "rewardId": 13}
  ],
  "penalties": [
    {"id": 1, "quizzRingPoints": 10, "quizzRingTimer": 10, "quizzRingPercent": 10},
    {"id": 2, "quizzRingPoints": 15, "quizzRingTimer": 15, "quizzRingPercent": 15},
    {"id": 3, "quizzRingPoints": 20, "quizzRingTimer": 20, "quizzRingPercent": 20},
    {"id": 4, "quizzRingPoints": 25, "quizzRingTimer": 25, "quizzRingPercent": 25},
    {"id": 9, "quizzRingPoints": 50, "quizzRingTimer": 50, "quizzRingPercent": 50}
  ],
  "rewards": [
    {"id": 1, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 90, "secretWordStep": 0}, {"id": 2, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 60, "secretWordStep": 0}, {"id": 3, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 30, "secretWordStep": 0}]},
    {"id": 2, "rewardStep": [{"id": 1, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 90, "secretWordStep": 0}, {"id": 2, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 55, "secretWordStep": 0}, {"id": 3, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 25, "secretWordStep": 0}]},
    {"id": 3, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 95, "secretWordStep": 0}, {"id": 2, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 70, "secretWordStep": 0}, {"id": 3, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 40, "secretWordStep": 0}, {"id": 4, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 10, "secretWordStep": 0}]},
    {"id": 4, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 60, "secretWordStep": 0}, {"id": 2, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 35, "secretWordStep": 0}, {"id": 3, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 10, "secretWordStep": 0}]},
    {"id": 5, "rewardStep": [{"id": 1, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 55, "secretWordStep": 0}, {"id": 2, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 30, "secretWordStep": 0}]},
    {"id": 6, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 70, "secretWordStep": 0}, {"id": 2, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 45, "secretWordStep": 0}, {"id": 3, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 20, "secretWordStep": 0}, {"id": 4, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 5, "secretWordStep": 0}]},
    {"id": 11, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 2, "secretWordStep": 0}, {"id": 2, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 3, "secretWordStep": 0}]},
    {"id": 12, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 2, "secretWordStep": 0}, {"id": 2, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 3, "secretWordStep": 0}, {"id": 3, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 4, "secretWordStep": 0}]},
    {"id": 13, "rewardStep": [{"id": 1, "name": "2key", "timerStep": 0, "pointStep": 0, "percentStep": 2, "secretWordStep": 0}, {"id": 2, "name": "bonus", "timerStep": 0, "pointStep": 0, "percentStep": 3, "secretWordStep": 0}, {"id": 3, "name": "1key", "timerStep": 0, "pointStep": 0, "percentStep": 4, "secretWordStep": 0}, {"id": 4, "name": "1life", "timerStep": 0, "pointStep": 0, "percentStep": 6, "secretWordStep": 0}]}
  ],
  "bonuses": [
    {"id": 0, "name": "BonusRing"},
    {"id": 1, "name": "BonusTime"},
    {"id": 2, "name": "RefillGauge"},
    {"id": 3, "name": "BonusLetter"},
    {"id": 4, "name": "BonusClue"},
    {"id": 5, "name": "BonusSyllab"}
  ]
}
