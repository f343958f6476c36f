// What every browser test of the web edition shares: a watch on the page
// (no console error, no failed request, nothing loaded from outside the
// page's own folder).
const base = require('@playwright/test');
const { Player, reference, POINTER_TOLERANCE } = require('./player');

const { expect } = base;

const test = base.test.extend({
  problems: [async ({ context, baseURL }, use) => {
    const problems = [];
    const watch = (page) => {
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
      });
      page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      page.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith(baseURL) && !url.startsWith('data:')) problems.push(`request outside the folder: ${url}`);
      });
      page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
      page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
      });
    };
    context.pages().forEach(watch);
    context.on('page', watch);
    await use(problems);
    expect(problems).toEqual([]);
  }, { auto: true }],
});

module.exports = { test, expect, Player, reference, POINTER_TOLERANCE };
