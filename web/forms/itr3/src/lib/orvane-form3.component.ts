import { Component, Injectable } from '@angular/core';

// Parent of every ITR-3 route.
@Component({ selector: 'lib-orvane-form3', standalone: false, template: '<router-outlet />' })
export class OrvaneForm3Component {}

@Injectable({ providedIn: 'root' })
export class OrvaneForm3Service {}
