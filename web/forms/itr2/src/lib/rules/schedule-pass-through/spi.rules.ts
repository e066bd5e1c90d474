// Rules of Schedule SPI: placeholder Aadhaar numbers are refused.
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { spiAadhaarRefused, SPI_AADHAAR_TEXT } from 'orvane-shared/lib/schedules/pass-through/spi';
import { SPI_AADHAAR } from './ids';

export function scheduleSPIRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  return {
    [SPI_AADHAAR]: { checks: (e) => (spiAadhaarRefused(str(e.value)) ? m.error(e.name, SPI_AADHAAR_TEXT) : undefined) },
  };
}
