import { parseDrafts, routingAyOf, translationPathOf } from './startup';

describe('start-up answers', () => {
  it('takes the routing year and translation path from the host year', () => {
    expect(routingAyOf('2026')).toBe('26');
    expect(translationPathOf(routingAyOf('2026'))).toBe('./assets/orvane-live-26/i18n/');
  });

  it.each([
    ['{}', {}],
    ['null', {}],
    ['[1,2]', {}],
    ['"text"', {}],
    ['not json', {}],
    [undefined, {}],
    ['{"A_FORM_ITR1_26-27":"e30=","A_FORM_ITR1_26-27_Info":"e30="}', { 'A_FORM_ITR1_26-27': 'e30=', 'A_FORM_ITR1_26-27_Info': 'e30=' }],
  ])('drafts answer %j gives %j', (answer, expected) => {
    expect(parseDrafts(answer)).toEqual(expected);
  });
});
