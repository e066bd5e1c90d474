// Messages of Schedule SI: an edited capital-gain income above its item of
// Schedule CG, by code (the rate classes' texts are with their pools).
const above = (name: string, items: string) =>
  `Amount reported at '${name}' of Schedule SI can not be more than ${items} of Schedule CG`;
const at = (item: string) => `amount at Sl. No. ${item}`;

export const SI_LIMIT_TEXTS: Readonly<Record<string, string>> = {
  PTI_STCG30P: above('Pass Through Income in the nature of Short Term Capital Gain chargeable @ 30% ', at('A8b')),
  '5ADii': above('115AD(ii) -Short term capital gains (other than on equity share or equity oriented mutual fund referred to in section 111A) by an FII', at('A5e')),
  '1A': above('111A - STCG on shares units on which STT paid as applicable', 'sum of amount at Sl. No. A3ie and A4a'),
  PTI_STCG20P: above('Pass Through Income in the nature of Short Term Capital Gain chargeable @ 20% ', at('A8a')),
  '5AD1biip': above('115AD(1)(b)(ii)-Proviso - Short term capital gains referred to in section 111A rws. 115AD by FII, as applicable u/s 115AD(1)(b)(ii)', at('A3iie')),
  '2A': above('112A -LTCG on sale of shares /units of equity oriented fund/units of business trust on which STT is paid', at('B4c')),
  '5ADiiiP': above(
    '115AD(1)(b)(iii) Proviso -For NON-RESIDENTS - From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A',
    at('B7c'),
  ),
  PTI_LTCG12_5P112A: above('Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% u/s 112A', at('B11a1')),
  '22': above('112(1) - LTCG on listed securities/ units without indexation', at('B3ie')),
  PTI_LTCG12_5P: above('Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% other than u/s 112A', at('B11a2')),
  '5Eb': above('115E(b) - Long term capital gains of a non-resident Indian on any foreign exchange asset ', at('B8c')),
  '5ADiii': above('115AD(1)(b)(iii) - Long term capital gains (other than on equity share or equity oriented mutual fund referred to in section 112A) by an FII', at('B6iiie')),
  '5ACA1b': above('115ACA(1)(b) - Long term capital gains arising from the transfer of GDR purchased in foreign currency -resident', at('B3iie')),
  '5AC1c': above('115AC(1)(c) -Long term capital gains arising from their transfer of bonds or GDR purchased in foreign currency in case of a non-resident', at('B6iie')),
  '21ciii': above('112(1)(c)(iii) - Long term capital gains on transfer of unlisted securities in the case of non-residents', at('B6ie')),
  '21': above('112 -LTCG on others', 'sum of amount at Sl. No. B1g, B2e, B5c, B9e, B10'),
};
