// The comforts of the window in the browser: the verb names after a rest,
// the quit question on Esc in a room, and a question before the language
// buttons start a game afresh that has progress no save holds.
const { test, expect, Player, reference, POINTER_TOLERANCE } = require('./zalt');
const frames = require('./frames');

test("a verb's name shows over its button once the pointer rests there", async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  await player.move(31, 151);  // Untersuche
  await page.waitForTimeout(1000);
  expect(frames.differingPixels(await player.frame(), reference('villa'))).toBeGreaterThan(POINTER_TOLERANCE);
  await player.move(160, 134);
  await player.waitForFrame('villa');
});

test('Esc in a room asks first; Nein plays on, Ja ends the game', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  // The room waits for a command.
  await page.waitForTimeout(500);
  const covered = async () => frames.differingPixels(await player.frame(), reference('villa'));
  await page.keyboard.press('Escape');
  await expect.poll(covered).toBeGreaterThan(10_000);
  await expect(page.locator('#status')).toBeHidden();
  await page.keyboard.press('n');
  await player.waitForFrame('villa');
  await page.keyboard.press('Escape');
  await expect.poll(covered).toBeGreaterThan(10_000);
  await page.keyboard.press('j');
  await expect(page.locator('#status')).toContainText('Zalt ist beendet.');
});

test('the language buttons ask before they lose what was played, not before', async ({ page }) => {
  const player = new Player(page);
  await player.open();
  await player.newGame();
  const questions = [];
  page.on('dialog', (dialog) => {
    questions.push(dialog.message());
    if (questions.length === 1) dialog.dismiss(); else dialog.accept();
  });
  // Gehe zu, Fahrrad, Execute: the hero walks, no file holds that.
  for (const [x, y] of [[139, 151], [212, 87], [175, 187]]) {
    await player.click(x, y);
    await page.waitForTimeout(150);
  }
  await player.waitForFrame('walked');
  const english = page.locator('#languages [data-language="en"]');
  await english.click();
  await page.waitForTimeout(300);
  expect(page.url()).toContain('lang=de');
  await player.waitForFrame('walked');
  await Promise.all([page.waitForURL(/lang=en/), english.click()]);
  expect(questions).toHaveLength(2);
  // Asked in the language the player reads, not the one chosen.
  for (const question of questions) expect(question).toContain('Ein Wechsel der Sprache beginnt das Spiel von vorn');

  // Saved: nothing to lose, no question.
  await player.toStartDialog('start_en');
  await player.click(241, 164);  // New
  await player.waitForFrame('villa_en', { meanwhile: () => page.keyboard.press('x') });
  await Promise.all([page.waitForURL(/lang=de/), page.locator('#languages [data-language="de"]').click()]);
  expect(questions).toHaveLength(2);
});
