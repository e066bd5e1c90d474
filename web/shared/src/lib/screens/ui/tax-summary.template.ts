// The template of the shared tax summary page: each form's component extending `TaxSummaryBase`
// names it as its `template`, so no form points at a file of this folder.
export const TAX_SUMMARY_TEMPLATE = `<section id="tax-summary" class="container py-3">
  <h2 id="tax-summary-heading">{{ heading.key | translate: { amount: amountText } }}</h2>
  <p>{{ sk('view_tax_summary') | translate }}</p>
  @for (card of cards; track card.key) {
    <div class="card p-3 my-2 summary-card">
      <h3>{{ card.key | translate }}</h3>
      @for (item of card.items; track item.id) {
        @if (item.kind === 'heading') {
          <h4 class="mt-2">{{ labelKey(item.id) | translate }}</h4>
        } @else if (item.kind === 'field' && shown(item.id)) {
          <div class="d-flex justify-content-between summary-row">
            <span>{{ labelKey(item.id) | translate }}
              @if (infoNote(item.id); as note) {
                <span class="info-note" [id]="item.id + '-info'" role="img" tabindex="0"
                  [attr.aria-label]="(labelKey(item.id) | translate) + ' ' + (note | translate)" [attr.title]="note | translate">&#9432;</span>
              }
            </span>
            <output [id]="item.id" [attr.name]="item.id">{{ amount(item.id) }}</output>
          </div>
        }
      }
    </div>
  }
  <div class="d-flex gap-2 mt-3">
    <button type="button" id="back-to-summary" class="btn btn-outline-primary" (click)="backToSummary()">{{ sk('back_to_summary') | translate }}</button>
    <!-- With tax payable the way on is payment: the pay-later page leads on to preview and submit. -->
    @if (balance > 0) {
      <button type="button" id="pay-now" class="btn btn-primary" (click)="payNow()">{{ sk('pay_now') | translate }}</button>
      <button type="button" id="pay-later" class="btn btn-outline-primary" (click)="payLater()">{{ sk('pay_later') | translate }}</button>
    } @else {
      <button type="button" id="preview-and-submit" class="btn btn-primary"
        (click)="previewAndSubmit()" (keydown.enter)="previewAndSubmit()">{{ sk('preview_submit') | translate }}</button>
    }
  </div>
</section>
`;
