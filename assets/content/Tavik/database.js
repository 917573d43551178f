{
  "quizzQuestions": [],
  "clueQuestions": [],
  "secretQuestions": []
}
