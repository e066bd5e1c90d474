import { DynamicTranslateLoader } from './dynamic-translate-loader';

describe('DynamicTranslateLoader', () => {
  afterEach(() => {
    DynamicTranslateLoader.path = './assets/i18n/';
    DynamicTranslateLoader.ITR = '';
  });

  it('loads the root file alone while no form is current', () => {
    DynamicTranslateLoader.path = './assets/orvane-live-26/i18n/';
    expect(DynamicTranslateLoader.resources()).toEqual([{ prefix: './assets/orvane-live-26/i18n/', suffix: '.json' }]);
  });

  it('puts the current form\'s folder after the root file', () => {
    DynamicTranslateLoader.path = './assets/orvane-live-26/i18n/';
    DynamicTranslateLoader.ITR = 'ITR2';
    expect(DynamicTranslateLoader.resources().map((r) => r.prefix)).toEqual([
      './assets/orvane-live-26/i18n/',
      './assets/orvane-live-26/i18n/ITR2/',
    ]);
  });
});
